#include "weapons/fire_points.h"

#include <string>

#include "platform/engine.h"

namespace ovr {

void createFirePoints(Component& gun, Ref<Object>& first, Ref<Object>& second) {
  // Children of the gun, so they go when a mount swaps the gun model.
  Object& a = gun.engine().createObject("pointfier", &gun.object());
  a.setTag(std::string(kForwardBulletTag));
  first = &a;
  second = &gun.engine().createObject("pointfier1", &gun.object());
}

void follow(Object& point, const Object& marker) {
  point.transform().setPositionAndRotation(marker.transform().position(), marker.transform().rotation());
}

}  // namespace ovr
