// Follows an object at a limited speed with a rotation made of the object's
// X coordinate (as pitch), a frame-time yaw and a fixed roll.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class CameraMatortovu : public Component {
 public:
  Ref<Object> Follwo;
  float rotx = 0, roty = 0, rotz = 0;  // yaw rate, roll, follow speed

  void onFrame() override;
};

}  // namespace ovr
