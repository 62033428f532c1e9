// Keyed response curves: cubic Hermite between keys, with an in and an out
// tangent per key. Outside the keys the curve holds the end values.
#pragma once

#include <vector>

namespace ovr {

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  // A straight line between two points (tangents set to the slope).
  static Curve linear(float t0, float v0, float t1, float v1);

  float evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }
  void addKey(Key key);

 private:
  std::vector<Key> keys_;  // sorted by time
};

}  // namespace ovr
