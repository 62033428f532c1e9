#include "flow/LoadingScreen.h"

#include "flow/LevelManeger.h"
#include "flow/LoadingBarScript.h"
#include "flow/nemberManergr.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace ovr {
namespace {

// The scene a loader has started, or empty while none has: a level button
// (shown while it loads) or one of the listed generic loaders.
std::string sceneBeingLoaded(Engine& engine, const List<Ref<Component>>& loaders) {
  std::string scene;
  engine.forEachComponent([&](Component& c) {
    if (auto* n = dynamic_cast<nemberManergr*>(&c); n && n->loadScene) scene = n->LoadingSceneName;
    return scene.empty();
  });
  for (const Ref<Component>& r : loaders)
    if (auto* l = dynamic_cast<LoadingBarScript*>(r.get()); l && l->loadScene && scene.empty()) scene = l->LoadingSceneName;
  return scene;
}

// The arrangement a level is played in: levels 1 to 10 and 20 have their own,
// 11 to 19 draw one as the level scene loads, so no place is known yet.
int placeSlot(int levelIndex) {
  if (levelIndex >= 0 && levelIndex <= 9) return levelIndex;
  if (levelIndex == 19) return 9;
  return -1;
}

void setText(const Ref<Text>& t, const std::string& s) {
  if (Text* text = t.get()) text->setText(s);
}

}  // namespace

void LoadingScreen::onFirstFrame() {
  if (Object* screen = Screen.get()) screen->setActive(false);
}

void LoadingScreen::onAfterFrame() {
  Slider* bar = Bar.get();
  Object* screen = Screen.get();
  if (!bar || !screen) return;
  const bool loading = bar->object().activeSelf();
  if (loading == screen->activeSelf()) return;
  screen->setActive(loading);
  if (loading) fill();
}

// Once per load, as the screen comes up: the loader has set the level index by then.
void LoadingScreen::fill() {
  const std::string scene = sceneBeingLoaded(engine(), Loaders);
  if (scene == LevelScene) {
    const int index = LevelManeger::LevelF;
    setText(Title, "Level " + std::to_string(index + 1));
    const int slot = placeSlot(index);
    setText(Place, slot >= 0 && static_cast<size_t>(slot) < Places.size() ? Places[static_cast<size_t>(slot)]
                                                                          : std::string("A place drawn at random"));
  } else {
    std::string title = scene.empty() ? std::string("Loading") : scene, line;
    for (size_t i = 0; i < Scenes.size(); ++i) {
      if (Scenes[i] != scene) continue;
      if (i < SceneTitles.size()) title = SceneTitles[i];
      if (i < SceneLines.size()) line = SceneLines[i];
    }
    setText(Title, title);
    setText(Place, line);
  }
  if (!Tips.empty()) setText(Tip, Tips[static_cast<size_t>(shown_) % Tips.size()]);
  ++shown_;
}

}  // namespace ovr
