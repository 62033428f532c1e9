// An armed soldier's brain: it runs at the first object tagged "Player" over
// the navigation mesh, and within its agent's stopping distance turns to it
// and switches the soldiers' guns on; when its health bar is empty it plays
// its death, switches them off and is removed 4 seconds later, paying nothing.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/list.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr {

class HealthEnemeis;

class AIEnemy : public Component {
 public:
  static constexpr float kRemovalDelay = 4;
  // Degrees of turn a frame are this times the frame's duration squared.
  static constexpr float kTurnRate = 1000;

  Ref<NavAgent> agent;
  Ref<Object> DistnionPoint;  // the target, fixed at the first frame
  List<Ref<Object>> Enemys;
  Ref<AnimationController> Anim;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void chase();
  bool barEmpty() const;

  Ref<Rigidbody> body_;
  Ref<HealthEnemeis> health_;
};

}  // namespace ovr
