/*
 * Scales both input axes by the frame time; the walk comes first, along the heading held before
 * this frame's turn.
 */
#include "enemies/moveSoldr.h"

#include "platform/engine.h"

namespace ovr {

void moveSoldr::onFrame() {
  const Input& in = engine().input();
  const float dt = engine().time().deltaTime;
  transform().translate(Vec3::forward() * (in.axis("Vertical") * speed * dt), Space::Self);
  transform().rotate(Vec3::up(), in.axis("Horizontal") * Rotet * dt, Space::World);
}

}  // namespace ovr
