// The layout editor of the on-screen controls, opened from the settings of a
// screen with a layout kind ("level"): while it is open a drag moves a control
// and a pinch resizes it (the engine's pointer handling does both), the Size
// slider resizes the control picked last, Reset puts every control of this
// kind back, and Done keeps the placements under the settings' keys.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/player_settings.h"
#include "platform/ui.h"

namespace ovr {

class LayoutEditor : public Component {
 public:
  std::string Kind = "level";
  Ref<Slider> Size;
  Ref<Text> Picked;  // names the control the slider resizes

  void onFrame() override;
  void Open();
  void Done();
  void Reset();

 private:
  PlayerSettings* settings() const;
  std::string shownKey_;
  float shownScale_ = 0;
};

}  // namespace ovr
