// The fire points a player gun creates for itself: two empty objects under the
// gun, the first tagged "forwardBullet" so that bullets can find it.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

inline constexpr std::string_view kForwardBulletTag = "forwardBullet";

void createFirePoints(Component& gun, Ref<Object>& first, Ref<Object>& second);
// Gives `point` the world position and rotation of `marker`.
void follow(Object& point, const Object& marker);

}  // namespace ovr
