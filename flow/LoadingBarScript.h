// A generic loading button: loads its scene behind the progress bar and hides itself.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ui.h"

namespace ovr {

class LoadingBarScript : public Component {
 public:
  bool loadScene = false;
  std::string LoadingSceneName;
  Ref<Text> loadingText;
  Ref<Slider> sliderBar;
  Ref<Button> ButtenFales;

  void onFirstFrame() override;
  void StartLoading();
};

}  // namespace ovr
