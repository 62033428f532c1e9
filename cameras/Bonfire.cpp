/*
 * Fetches the light once, then halves its distance to the drawn range each frame: from 10 towards
 * 14 it goes 12, 13, 13.5.
 */
#include "cameras/Bonfire.h"

#include "platform/engine.h"

namespace ovr {

void Bonfire::onFirstFrame() { light = getComponent<Light>(); }

void Bonfire::onFrame() {
  const float now = engine().time().time;
  if (now - lastUpdate > updateFrequency) {
    lastUpdate = now;
    desiredRange = engine().random().range(kMinRange, kMaxRange);
  }
  light->range = lerp(light->range, desiredRange, 0.5f);
}

}  // namespace ovr
