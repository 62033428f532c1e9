/*
 * Chases a target with wheel colliders: each frame steers two of the wheels at it, then gives the
 * wheels either motor torque or brake torque, never both.
 */
#include "vehicles/CarIA.h"

#include "platform/engine.h"
#include "vehicles/steer_towards.h"

namespace ovr {

void CarIA::onFirstFrame() {
  // A target set beforehand is kept; the tag search only fills an empty one.
  if (!EnemyPlayer) EnemyPlayer = engine().findWithTag("Player");
}

void CarIA::onFrame() {
  const Vec3 target = EnemyPlayer->transform().position();
  const float angle = steerTowards(transform(), target, maxSteerAngle);
  WCEnemy[0]->steerAngle = angle;
  WCEnemy[3]->steerAngle = angle;
  Distinstion = target.x - transform().position().x;
  // Only the gap along world x decides, on either side; a gap of exactly kChaseFrom still chases.
  const bool chase = Distinstion >= kChaseFrom || Distinstion <= -kChaseFrom;
  for (auto& w : WCEnemy) {
    w->motorTorque = chase ? SpeedCar : 0;
    w->brakeTorque = chase ? 0 : kHardBrake;
  }
}

}  // namespace ovr
