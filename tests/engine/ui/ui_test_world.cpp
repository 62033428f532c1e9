/*
 * Builds the world that the UI tests share and feeds it frames and mouse input. The constructor
 * registers the component types before loading the "hud" scene that uses them, and adds the UI
 * system and screen size first too.
 */
#include "tests/engine/ui/ui_test_world.h"

#include "platform/ui.h"

namespace ovr::test {

UiWorld::UiWorld() {
  registerUi(registry);
  registry.add<ClickCounter>("ClickCounter")
      .op("press", &ClickCounter::press)
      .op("release", &ClickCounter::release)
      .op("click", &ClickCounter::click)
      .op("changed", &ClickCounter::changed)
      .op("back", &ClickCounter::back)
      .op("front", &ClickCounter::front);
  registry.add<PointerProbe>("PointerProbe");
  world = std::make_unique<World>(registry, store, log, SceneCatalog(UI_TEST_CONTENT_DIR));
  world->addSystem(ui);
  world->inputState().setScreenSize({1280, 720});
  world->loadSceneNow("hud");
}

void UiWorld::frames(int n) {
  for (int i = 0; i < n; ++i) {
    world->frame(1.0f / 60);
    // Ends the press and release edges, so that a key set once reads as going down in one frame
    // only.
    world->inputState().beginFrame();
  }
}

void UiWorld::mouseClick(Vec2 at, Vec2 upAt) {
  InputState& in = world->inputState();
  in.setPointer(at);
  in.setKey(Key::Mouse0, true);
  // Down and up each get their own frame, so the UI sees the pointer at both places.
  frames(1);
  in.setPointer(upAt);
  in.setKey(Key::Mouse0, false);
  frames(1);
}

nlohmann::json UiWorld::entry(const std::string& path, const std::string& kind) const {
  for (const auto& e : uiEntries())
    if (e["path"] == path && e["kind"] == kind) return e;
  // Becomes a JSON null, which callers can test with is_null().
  return nullptr;
}

}  // namespace ovr::test
