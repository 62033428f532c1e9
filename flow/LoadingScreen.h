// The loading screen: while a loader's progress bar is up, a full-screen panel
// covers the scene being left and names what is coming (the level and its
// place, or the mode), with a tip under it. The loaders keep their own bar
// and "%" text; this only dresses the screen round them.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ui.h"

namespace ovr {

class LoadingScreen : public Component {
 public:
  Ref<Slider> Bar;             // the loaders' progress bar: its object shows when loading begins
  Ref<Object> Screen;          // the panel shown with it
  Ref<Text> Title;             // "Level 3", or the mode's scene
  Ref<Text> Place;             // where the level is played
  Ref<Text> Tip;
  List<Ref<Component>> Loaders;  // the scene's generic loaders: they hide their own button, so are not found by a walk
  List<std::string> Places;    // per arrangement slot, as the level scene dresses it
  List<std::string> Tips;      // one is picked per load, in turn
  // What the title and the line under it say of a scene other than the level scene, by its
  // name (index for index); a scene not listed is called by its own name ("Race"), with no line.
  List<std::string> Scenes;
  List<std::string> SceneTitles;
  List<std::string> SceneLines;
  std::string LevelScene = "Scene3";

  void onFirstFrame() override;
  void onAfterFrame() override;  // after the frame's taps, so the screen comes up with the bar

 private:
  void fill();
  int shown_ = 0;  // loads shown so far: the next tip
};

}  // namespace ovr
