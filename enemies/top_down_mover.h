// What the two top-down movers share: the object faces the point under the
// pointer and walks along the normalised "Horizontal"/"Vertical" input at
// moveSpeed; each physics step moves the rigid body by the velocity.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace ovr {

class TopDownMover : public Component {
 public:
  float moveSpeed = 6;
  Ref<Camera> viewCamera;
  Vec3 velocity;

  void onFrame() override;

 protected:
  // The scene's main camera, taken on the first frame.
  void takeCamera() { viewCamera = Camera::main(engine()); }
  void step(Rigidbody& body) const;
};

}  // namespace ovr
