// The twin of Controller that looks its rigid body up again in every physics
// step; its `rigidbody` field is filled on the first frame but not used.
#pragma once

#include "enemies/top_down_mover.h"

namespace ovr {

class Controller2 : public TopDownMover {
 public:
  Ref<Rigidbody> rigidbody;

  void onFirstFrame() override;
  void onPhysicsStep() override;
};

}  // namespace ovr
