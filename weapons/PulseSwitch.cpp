#include "weapons/PulseSwitch.h"

#include <cmath>

#include "platform/engine.h"

namespace ovr {

bool PulseSwitch::onAt(float t, float onSeconds, float offSeconds) {
  const float on = std::fmax(onSeconds, 0.0f), period = on + std::fmax(offSeconds, 0.0f);
  if (period <= 0 || on <= 0) return false;
  return std::fmod(std::fmax(t, 0.0f), period) < on;
}

void PulseSwitch::onFrame() {
  Object* target = Target.get();
  if (!target) return;
  const bool on = onAt(engine().time().time, onSeconds, offSeconds);
  // Only a change reaches the object, so its colliders enter and leave the world once a beat.
  if (target->activeSelf() != on) target->setActive(on);
}

}  // namespace ovr
