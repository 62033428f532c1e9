/*
 * Scales the turn limit by frame time: a 0.02 s frame allows 20 degrees.
 */
#include "cameras/CameraGanFollwr.h"

#include "platform/engine.h"

namespace ovr {

void CameraGanFollwr::onFrame() {
  transform().rotateTowards(Gun->transform().rotation(), kTurnRate * engine().time().deltaTime);
}

}  // namespace ovr
