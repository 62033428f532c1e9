/*
 * Scales the turn by frame time, which keeps the spin independent of frame rate.
 */
#include "weapons/RotetWopan.h"

#include "platform/engine.h"

namespace ovr {

void RotetWopan::onFrame() { transform().rotate(Vec3::forward(), Rotet * engine().time().deltaTime, Space::Self); }

}  // namespace ovr
