// A flickering fire light: every updateFrequency seconds a new range from 10
// to 15 is drawn, and the light's range moves half way towards it each frame.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace ovr {

class Bonfire : public Component {
 public:
  static constexpr float kMinRange = 10, kMaxRange = 15;

  Ref<Light> light;  // the light of this object, taken on the first frame
  float lastUpdate = 0;
  float desiredRange = 0;
  float updateFrequency = 0.15f;  // seconds

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
