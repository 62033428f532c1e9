// The middle line of a race track: a closed loop through waypoints, measured
// along its length from the first waypoint. The race reads where each car is
// along it (for the places), where a car is put back, and which way is ahead.
#pragma once

#include <vector>

#include "platform/math.h"

namespace ovr {

class Object;

class TrackLine {
 public:
  // The loop through these points on the ground plane (y is ignored).
  void build(const std::vector<Vec3>& points);
  // Every transform below `route`, in hierarchy order, as the computer cars collect them.
  void build(const Object& route);

  bool empty() const { return points_.size() < 2; }
  float length() const { return length_; }
  int segments() const { return static_cast<int>(points_.size()); }

  // The distance along the loop of the point nearest `p` (0 to length), searching
  // every segment. `segment` receives the segment it lies on.
  float project(Vec3 p, int& segment) const;
  // The same near the segment a car was on: only `window` segments either side
  // of `segment`, so a car never jumps to a stretch of the loop across the infield;
  // a point far from all of those (a car put back elsewhere) is looked for everywhere.
  float projectNear(Vec3 p, int& segment, int window) const;
  // The point of the loop at distance `s` along it (wrapped into the loop).
  Vec3 pointAt(float s) const;
  // The loop's direction of travel at distance `s`, on the ground plane.
  Vec3 directionAt(float s) const;
  // The index of the first waypoint strictly ahead of distance `s`.
  int waypointAfter(float s) const;

 private:
  float onSegment(Vec3 p, int i, float& sqrDistance) const;
  int segmentAt(float s) const;

  std::vector<Vec3> points_;
  std::vector<float> start_;  // distance along the loop at each point
  float length_ = 0;
};

}  // namespace ovr
