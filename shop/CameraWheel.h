// Switches the shop between its main view, the car view (`toggle`) and the
// upgrade view (`togglegun`): cameras, panels, arrows, the buy button and
// which view toggles are offered.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class CameraWheel : public Component {
 public:
  Ref<Toggle> toggle;     // car view
  Ref<Toggle> togglegun;  // upgrade view
  Ref<Toggle> toggleCar;
  List<Ref<Object>> TACHCAMERA;  // entry 0: the touch camera
  List<Ref<Object>> CameraNext;  // the main, car and upgrade cameras
  List<Ref<Object>> slider;      // the three upgrade panels
  List<Ref<Object>> ButtenNext;  // the two browse arrows
  Ref<Object> ButtenBuy;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void showPanels(bool shown);
  void showBrowsing(bool shown);
};

}  // namespace ovr
