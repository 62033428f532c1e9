// A top-down mover that keeps the rigid body it took on its first frame.
#pragma once

#include "enemies/top_down_mover.h"

namespace ovr {

class Controller : public TopDownMover {
 public:
  Ref<Rigidbody> myRigidbody;

  void onFirstFrame() override;
  void onPhysicsStep() override { step(*myRigidbody); }
};

}  // namespace ovr
