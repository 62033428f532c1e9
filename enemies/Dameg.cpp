#include "enemies/Dameg.h"

#include "platform/engine.h"

namespace ovr {

// The first request wins: later ones never move the removal later.
void Dameg::onPhysicsStep() { engine().remove(object(), Destroy); }

}  // namespace ovr
