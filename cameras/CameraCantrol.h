// A camera rig turned by the right stick and the mouse, pitch held within
// clmpAngle both ways, that follows an object at a limited speed.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class CameraCantrol : public Component {
 public:
  float CameraSpeed = 120;  // units per second
  Ref<Object> CameraFollowObj;
  float clmpAngle = 80;     // degrees, both ways
  float InputServie = 150;  // degrees per second per unit of axis
  float muoseX = 0, muoseY = 0;
  float fonlnputX = 0, fonlnputZ = 0;
  float rotX = 0, rotY = 0;  // degrees

  void onFirstFrame() override;
  void onFrame() override;
  void onAfterFrame() override;
};

}  // namespace ovr
