// Switches an object on and off in a steady beat of game time: on for
// `onSeconds`, then off for `offSeconds`. A laser tower pulses its burning
// volume with it, so the beam hurts in bursts rather than on every frame.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace ovr {

class PulseSwitch : public Component {
 public:
  Ref<Object> Target;
  float onSeconds = 0.1f;
  float offSeconds = 0.4f;

  void onFrame() override;

  // Whether the beat is in its on part at game time t; a beat with no length stays off.
  static bool onAt(float t, float onSeconds, float offSeconds);
};

}  // namespace ovr
