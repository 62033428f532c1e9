// The one steering rule of the computer cars: the sideways share of the way
// to the goal, in the car's own frame, times the largest angle. A goal straight
// ahead gives 0, one straight to the right the full angle, one behind and to the
// right less than the full angle.
#pragma once

#include "platform/math.h"
#include "platform/transform.h"

namespace ovr {

inline float steerTowards(const Transform& car, Vec3 goal, float maxAngle) {
  const Vec3 p = car.inverseTransformPoint(goal);
  const float length = p.length();
  // A goal exactly at the car has no side: steer straight rather than hand the wheels a NaN.
  if (length == 0) return 0;
  return p.x / length * maxAngle;
}

}  // namespace ovr
