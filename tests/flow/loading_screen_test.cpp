// The loading screen, played through the menu scene: hidden while nothing
// loads, then a full screen over the menu that names the level and its place
// (or the mode), with a tip, round the loaders' own bar and "%" text.
#include <gtest/gtest.h>

#include <string>

#include "tests/shop/shop_test_support.h"

namespace ovr::test {
namespace {

constexpr const char* kScreen = "Canvas/Loading/Screen";

struct Case {
  const char* what;
  std::string before;  // store lines and page turns before the press
  const char* press;
  const char* title;
  const char* place;
};

TEST(LoadingScreen, NamesWhatLoadsAndWhereOverTheMenu) {
  const Case cases[] = {
      {"level 1", "", "1", "Level 1", "Town square"},
      // Level 4 opens once level 3 is won; it is played at the forest edge.
      {"level 4", "store int LevelF1 1\nstore int LevelF2 1\nstore int LevelF3 1\n", "4", "Level 4", "Forest edge at dusk"},
      {"the race", "", "Race", "Race", ""},
      {"the town", "", "Town", "Town", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string idle = testFile(std::string("_idle_") + c.press + ".json");
    RunResult r = playScene("Scene", c.before + "wait 2\nstate " + idle + "\nclick \"" + c.press + "\"\nwait 1\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(shownControl(readState(idle), kScreen)) << "no screen while nothing loads";
    const auto s = r.state();
    ASSERT_TRUE(shownControl(s, kScreen, "image"));
    EXPECT_EQ(shownText(s, std::string(kScreen) + "/Title"), c.title);
    EXPECT_EQ(shownText(s, std::string(kScreen) + "/Place"), c.place);
    EXPECT_EQ(shownText(s, std::string(kScreen) + "/Tip"), "Short of cash? Watch an advert in the shop.");
    EXPECT_EQ(shownText(s, "Canvas/Loading/Text"), "0%") << "the loaders' own text stays";
    ASSERT_TRUE(shownControl(s, "Canvas/Loading/Bar", "slider"));
    // Over everything else the menu shows: the last thing drawn, covering the screen.
    const auto& ui = s["ui"];
    size_t screenAt = 0;
    for (size_t i = 0; i < ui.size(); ++i)
      if (ui[i]["path"] == kScreen) screenAt = i;
    for (size_t i = screenAt + 1; i < ui.size(); ++i)
      EXPECT_EQ(ui[i]["path"].get<std::string>().rfind("Canvas/Loading/", 0), 0u) << ui[i]["path"];
  }
}

// The opening screen's Play (where the garage's Play leads too) loads the menu behind
// the same screen, not a bare bar over the title.
TEST(LoadingScreen, TheOpeningsPlayLoadsTheMenuBehindTheScreen) {
  RunResult r = playScene("loading", "wait 2\nclick Play\nwait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  ASSERT_TRUE(shownControl(s, kScreen, "image"));
  EXPECT_EQ(shownText(s, std::string(kScreen) + "/Title"), "Main menu");
  EXPECT_EQ(shownText(s, std::string(kScreen) + "/Place"), "Levels, shop and garage");
  EXPECT_EQ(shownText(s, std::string(kScreen) + "/Tip"), "Short of cash? Watch an advert in the shop.");
  EXPECT_EQ(shownText(s, "Canvas/Loading/Text"), "0%");
  ASSERT_TRUE(shownControl(s, "Canvas/Loading/Bar", "slider"));
  // Drawn after the title band and Play, so it covers them.
  const auto& ui = s["ui"];
  size_t screenAt = 0, titleAt = ui.size();
  for (size_t i = 0; i < ui.size(); ++i) {
    if (ui[i]["path"] == kScreen) screenAt = i;
    if (ui[i]["path"] == "Canvas/TitleBand/Title") titleAt = i;
  }
  EXPECT_LT(titleAt, screenAt);
  for (size_t i = screenAt + 1; i < ui.size(); ++i)
    EXPECT_EQ(ui[i]["path"].get<std::string>().rfind("Canvas/Loading/", 0), 0u) << ui[i]["path"];
}

}  // namespace
}  // namespace ovr::test
