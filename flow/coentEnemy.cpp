/*
 * Sets the shared Scoar::s_Scoer to the scene's own coent when the component comes alive.
 */
#include "flow/coentEnemy.h"

#include "flow/Scoar.h"

namespace ovr {

void coentEnemy::onAlive() { Scoar::s_Scoer = coent; }

}  // namespace ovr
