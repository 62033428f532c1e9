// A soldier's own hit counter: 20 "Bullet" entries into its trigger volume
// kill it; it then plays its death, stops the soldiers' guns and is removed
// 4 seconds later.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr {

class HealthSolder : public Component {
 public:
  static constexpr float kRemovalDelay = 4;

  float HealthSolderF = 20;
  Ref<AnimationController> DieF;

  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace ovr
