#include "enemies/top_down_mover.h"

#include "platform/engine.h"

namespace ovr {

void TopDownMover::onFrame() {
  const Input& in = engine().input();
  const Camera& cam = *viewCamera;
  const Vec2 pointer = in.pointer();
  // At the camera's height along the view: on flat ground below a camera looking straight down, the ground point.
  const Vec3 p = cam.screenToWorldPoint({pointer.x, pointer.y, cam.transform().position().y});
  const Vec3 own = transform().position();
  transform().lookAt({p.x, p.y + own.y, p.z});
  velocity = Vec3{in.axis("Horizontal"), 0, in.axis("Vertical")}.normalized() * moveSpeed;
}

void TopDownMover::step(Rigidbody& body) const {
  Transform& t = body.transform();
  t.setPosition(t.position() + velocity * engine().time().fixedDeltaTime);
}

}  // namespace ovr
