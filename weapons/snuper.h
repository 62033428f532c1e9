// The sniper scope: a second camera whose field of view follows the zoom
// slider and which the touch field turns about the object and raises or
// lowers; the gun part turns with the view's yaw of the frame before.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "player/FixedTouchField.h"

namespace ovr {

class snuper : public Component {
 public:
  Ref<Slider> ZoomSnuper;
  Ref<Camera> CameraSnper;
  Ref<FixedTouchField> TouchField;
  float CameraAngleY = 0;
  float CameraAngleSpeed = 0.2f;
  float CameraPosY = 3;
  float CameraPosZ = 0;
  Ref<Object> pointcamiraRotet;
  float CameraPosSpeed = 0.02f;

  void onFrame() override;
};

}  // namespace ovr
