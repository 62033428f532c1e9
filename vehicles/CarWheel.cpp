/*
 * Reads the collider's world pose and writes position and rotation together onto this object.
 */
#include "vehicles/CarWheel.h"

namespace ovr {

void CarWheel::onFrame() {
  Vec3 position;
  Quat rotation;
  targetWheel->getWorldPose(position, rotation);
  transform().setPositionAndRotation(position, rotation);
}

}  // namespace ovr
