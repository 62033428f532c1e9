#include "vehicles/TrackLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/list.h"
#include "platform/object.h"
#include "vehicles/CarEngine.h"

namespace ovr {
namespace {

// Metres from the line near its last segment past which a car counts as moved elsewhere.
constexpr float kLostBeyond = 25;

}  // namespace

void TrackLine::build(const std::vector<Vec3>& points) {
  points_.clear();
  start_.clear();
  length_ = 0;
  for (Vec3 p : points) points_.push_back({p.x, 0, p.z});
  for (size_t i = 0; i < points_.size(); ++i) {
    start_.push_back(length_);
    length_ += distance(points_[i], points_[(i + 1) % points_.size()]);
  }
}

void TrackLine::build(const Object& route) {
  List<Ref<Object>> nodes;
  collectPathNodes(route, nodes);
  std::vector<Vec3> points;
  for (const Ref<Object>& n : nodes) points.push_back(n->transform().position());
  build(points);
}

float TrackLine::onSegment(Vec3 p, int i, float& sqrDistance) const {
  const Vec3 a = points_[i], b = points_[(i + 1) % points_.size()];
  const Vec3 ab = b - a, flat{p.x, 0, p.z};
  const float len2 = ab.sqrLength();
  const float t = len2 > 0 ? std::clamp(dot(flat - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  sqrDistance = (a + ab * t - flat).sqrLength();
  return start_[i] + t * std::sqrt(len2);
}

float TrackLine::project(Vec3 p, int& segment) const {
  if (empty()) return segment = 0, 0.0f;
  float best = std::numeric_limits<float>::max(), s = 0;
  for (int i = 0; i < segments(); ++i) {
    float d2 = 0;
    const float at = onSegment(p, i, d2);
    if (d2 < best) best = d2, s = at, segment = i;
  }
  return s;
}

float TrackLine::projectNear(Vec3 p, int& segment, int window) const {
  if (empty()) return segment = 0, 0.0f;
  const int n = segments(), from = ((segment % n) + n) % n;
  float best = std::numeric_limits<float>::max(), s = 0;
  int found = from;
  for (int k = -window; k <= window; ++k) {
    const int i = ((from + k) % n + n) % n;
    float d2 = 0;
    const float at = onSegment(p, i, d2);
    if (d2 < best) best = d2, s = at, found = i;
  }
  segment = found;
  // Far from every segment near the last one: the car was moved (put back on the
  // track), so it is looked for round the whole loop.
  if (best > kLostBeyond * kLostBeyond) return project(p, segment);
  return s;
}

int TrackLine::segmentAt(float s) const {
  s = std::fmod(s, length_);
  if (s < 0) s += length_;
  const auto it = std::upper_bound(start_.begin(), start_.end(), s);
  return std::max(0, static_cast<int>(it - start_.begin()) - 1);
}

Vec3 TrackLine::pointAt(float s) const {
  if (empty()) return {};
  s = std::fmod(s, length_);
  if (s < 0) s += length_;
  const int i = segmentAt(s);
  const Vec3 a = points_[i], b = points_[(i + 1) % points_.size()];
  const float len = distance(a, b);
  return len > 0 ? a + (b - a) * ((s - start_[i]) / len) : a;
}

Vec3 TrackLine::directionAt(float s) const {
  if (empty()) return Vec3::forward();
  const int i = segmentAt(s);
  return (points_[(i + 1) % points_.size()] - points_[i]).normalized();
}

int TrackLine::waypointAfter(float s) const {
  if (empty()) return 0;
  return (segmentAt(s) + 1) % segments();
}

}  // namespace ovr
