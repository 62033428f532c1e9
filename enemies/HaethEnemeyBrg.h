// A destructible object (a barrel): "Bullet" entries and Damege() calls take 1
// each; it burns from 100 down and is removed 10 seconds after reaching 0.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr {

class HaethEnemeyBrg : public Component {
 public:
  static constexpr float kBurnHealth = 100;
  static constexpr float kRemovalDelay = 10;

  float Health = 0;
  Ref<Object> EffrctFerr;  // the fire

  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void Damege() { Health -= 1; }
};

}  // namespace ovr
