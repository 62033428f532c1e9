// A pursuer: steers its wheels 0 and 3 at the target and drives at it while
// the target is 20 or more away along the world x axis; nearer along x it
// brakes hard, however far the target is along z.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/wheels.h"

namespace ovr {

class CarIA : public Component {
 public:
  static constexpr float kChaseFrom = 20;
  static constexpr float kHardBrake = 1000;

  // The target; a pursuer placed before the player exists takes the object
  // tagged "Player" on its first frame.
  Ref<Object> EnemyPlayer;
  List<Ref<WheelCollider>> WCEnemy;
  float SpeedCar = 10000;
  float maxSteerAngle = 45;
  float Distinstion = 0;

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
