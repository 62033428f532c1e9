// A level button: its label is its level number; pressing it loads the level
// scene behind the progress bar, with the level index set first.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ui.h"

namespace ovr {

class nemberManergr : public Component {
 public:
  Ref<Text> text;
  int Level = 0;
  bool loadScene = false;
  std::string LoadingSceneName;
  Ref<Text> loadingText;
  Ref<Slider> sliderBar;
  bool StopButten = false;

  void onFirstFrame() override;
  void StartLoading();
};

}  // namespace ovr
