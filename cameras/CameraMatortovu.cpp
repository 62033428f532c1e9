#include "cameras/CameraMatortovu.h"

#include "platform/engine.h"

namespace ovr {

void CameraMatortovu::onFrame() {
  const float dt = engine().time().deltaTime;
  const Vec3 target = Follwo->transform().position();
  transform().setPosition(moveTowards(transform().position(), target, rotz * dt));
  // The yaw is set from this frame's time, not accumulated: the shot was tuned that way.
  transform().setRotation(Quat::euler(target.x, rotx * dt, roty));
}

}  // namespace ovr
