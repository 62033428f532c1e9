// Shows only the controls that act in the soldier's current mode: on foot the
// rifle, jump, crouch and the rest; in a car the stick and the car button
// alone, since the controller reads nothing else while it drives.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class OwnThirdPersonController;

class DriveControls : public Component {
 public:
  Ref<OwnThirdPersonController> Controller;
  List<Ref<Object>> OnFoot;  // hidden while the soldier drives
  List<Ref<Object>> InCar;   // shown only while the soldier drives
  bool driving = false;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void apply();
};

}  // namespace ovr
