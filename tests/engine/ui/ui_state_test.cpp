#include <gtest/gtest.h>

#include "engine/ui/ui_state.h"
#include "platform/ui.h"
#include "tests/engine/ui/ui_test_world.h"

namespace ovr::test {
namespace {

TEST(UiState, ListsVisibleControlsInDrawingOrder) {
  UiWorld t;
  std::vector<std::string> listed;
  for (const auto& e : t.uiEntries()) listed.push_back(e["path"].get<std::string>() + " " + e["kind"].get<std::string>());
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "Canvas/Title text", "Canvas/Health image", "Canvas/Ammo image", "Canvas/Volume slider",
                        "Canvas/Sound toggle", "Canvas/Sound/Label text", "Canvas/Fire button", "Canvas/Fire image",
                        "Canvas/Fire/Label text", "Canvas/Back button", "Canvas/Back image", "Canvas/Front button",
                        "Canvas/Front/Icon image", "Canvas/Stick joystick", "Canvas/Stick/Knob image"}))
      << "the inactive Secret button and its label are left out";

  EXPECT_EQ(t.entry("Canvas/Title", "text")["text"], "Overrun");
  EXPECT_EQ(t.entry("Canvas/Fire", "button")["text"], "Fire") << "a button reads its child's label";
  auto health = t.entry("Canvas/Health", "image");
  EXPECT_EQ(health["fill"], 0.5);
  EXPECT_EQ(health["color"], nlohmann::json({1, 0, 0, 1}));
  EXPECT_EQ(health["rect"], nlohmann::json({20, 680, 220, 700}));
  EXPECT_EQ(t.entry("Canvas/Ammo", "image")["fill"], 1) << "a full bar";
  auto volume = t.entry("Canvas/Volume", "slider");
  EXPECT_EQ(volume["value"], 4);
  EXPECT_EQ(volume["min"], 0);
  EXPECT_EQ(volume["max"], 10);
  EXPECT_EQ(t.entry("Canvas/Sound", "toggle")["on"], true);
  EXPECT_EQ(t.entry("Canvas/Stick", "joystick")["deflection"], nlohmann::json({0, 0}));
}

TEST(UiState, FollowsGameCodeAndVisibility) {
  UiWorld t;
  t.world->find("Canvas/Title")->getComponent<Text>()->setText("Wave 2");
  t.world->find("Canvas/Health")->getComponent<Image>()->setFillAmount(0.25f);
  t.world->find("Canvas/Fire")->getComponent<Button>()->setEnabled(false);
  EXPECT_TRUE(uiShowsText(*t.world, "Wave 2"));
  EXPECT_FALSE(uiShowsText(*t.world, "Overrun"));
  EXPECT_EQ(t.entry("Canvas/Health", "image")["fill"], 0.25);
  EXPECT_TRUE(t.entry("Canvas/Fire", "button").is_null()) << "a disabled component is no control";

  EXPECT_FALSE(uiShowsText(*t.world, "Secret"));
  Object* secret = nullptr;
  // Secret is still inactive here, so it is picked by name from the world's full object list. The
  // world keeps ownership; the raw pointer is only borrowed.
  for (const auto& o : t.world->objects())
    if (o->name() == "Secret") secret = o.get();
  ASSERT_NE(secret, nullptr);
  secret->setActive(true);
  EXPECT_TRUE(uiShowsText(*t.world, "Secret"));
  t.world->find("Canvas")->setActive(false);
  EXPECT_EQ(t.uiEntries().size(), 0u) << "a hidden canvas hides everything on it";
}

}  // namespace
}  // namespace ovr::test
