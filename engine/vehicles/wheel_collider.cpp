// The component side of wheels: reads go to the wheel system that bound them.
#include "engine/vehicles/wheel_access.h"

namespace ovr {

float WheelCollider::rpm() const { return link_ ? link_->rpm(*this) : 0.0f; }
bool WheelCollider::isGrounded() const { return link_ && link_->isGrounded(*this); }
void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
  if (link_) {
    link_->worldPose(*this, position, rotation);
    return;
  }
  position = transform().transformPoint(center);
  rotation = transform().rotation();
}

}  // namespace ovr
