// Value types of the game world: vectors, quaternions, colours and matrices.
//
// Conventions, shared by the engine, the backends and the game:
// - the world is left-handed: +x right, +y up, +z forward;
// - angles handed to or read from the game are in degrees;
// - a positive rotation about an axis turns clockwise when looking along the
//   axis towards the origin from its positive end, so a positive yaw (about +y)
//   turns +z towards +x and a positive pitch (about +x) tips +z downwards;
// - Euler angles (x, y, z) apply roll about z first, then pitch about x, then
//   yaw about y: q = yaw * pitch * roll;
// - matrices are column-major, vectors are columns (p' = M * p).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ovr {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-6f;

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// The signed difference b - a of two angles in degrees, in [-180, 180].
inline float deltaAngle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;

  float sqrLength() const { return x * x + y * y + z * z; }
  float length() const { return std::sqrt(sqrLength()); }
  Vec3 normalized() const {
    float l = length();
    return l > kEpsilon ? *this / l : Vec3{};
  }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Left-handed cross product: cross(right, up) = forward.
inline constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float l = d.length();
  if (l <= maxDelta || l < kEpsilon) return target;
  return current + d / l * maxDelta;
}
// Unsigned angle between two directions, in degrees.
inline float angleBetween(Vec3 a, Vec3 b) {
  float d = std::sqrt(a.sqrLength() * b.sqrLength());
  if (d < kEpsilon) return 0;
  return std::acos(std::clamp(dot(a, b) / d, -1.0f, 1.0f)) * kRadToDeg;
}

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
  static constexpr Quat identity() { return {}; }

  static Quat angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }

  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  constexpr bool operator==(const Quat&) const = default;

  constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
  // Unit quaternions only: the inverse is the conjugate.
  constexpr Quat inverse() const { return conjugate(); }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > kEpsilon ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }

  static Quat euler(Vec3 degrees) {
    return angleAxis(degrees.y, Vec3::up()) * angleAxis(degrees.x, Vec3::right()) *
           angleAxis(degrees.z, Vec3::forward());
  }
  static Quat euler(float xDeg, float yDeg, float zDeg) { return euler({xDeg, yDeg, zDeg}); }

  // The inverse of euler(): x in [-90, 90], y and z in [0, 360).
  Vec3 eulerAngles() const {
    Vec3 f = *this * Vec3::forward();
    Vec3 u = *this * Vec3::up();
    Vec3 r = *this * Vec3::right();
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float yaw, roll;
    if (std::fabs(f.y) < 0.99999f) {
      yaw = std::atan2(f.x, f.z);
      roll = std::atan2(r.y, u.y);
    } else {
      // Looking straight up or down: fold the roll into the yaw.
      yaw = std::atan2(-r.z, r.x);
      roll = 0;
    }
    auto wrap = [](float deg) {
      float v = std::fmod(deg, 360.0f);
      if (v < 0) v += 360.0f;
      if (v >= 360.0f - 1e-4f) v = 0;
      return v;
    };
    return {pitch * kRadToDeg, wrap(yaw * kRadToDeg), wrap(roll * kRadToDeg)};
  }

  // A rotation whose forward is `forward` and whose up is as close to `up` as it can be.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up()) {
    Vec3 f = forward.normalized();
    if (f.sqrLength() < kEpsilon) return {};
    Vec3 r = cross(up, f);
    if (r.sqrLength() < kEpsilon) r = cross(Vec3::forward(), f);
    if (r.sqrLength() < kEpsilon) r = Vec3::right();
    r = r.normalized();
    Vec3 u = cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
      float s = std::sqrt(trace + 1.0f) * 2;
      q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
      float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
      q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
      float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
      q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
      float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
      q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
  }
};

inline constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Angle in degrees between two rotations.
inline float angleBetween(Quat a, Quat b) {
  float d = std::min(std::fabs(dot(a, b)), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}
inline Quat slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  float d = dot(a, b);
  if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}
// Turns `from` towards `to` by at most `maxDegrees`.
inline Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = angleBetween(from, to);
  if (angle < 1e-4f || angle <= maxDegrees) return to;
  return slerp(from, to, maxDegrees / angle);
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float ar, float ag, float ab, float aa = 1) : r(ar), g(ag), b(ab), a(aa) {}
  constexpr bool operator==(const Color&) const = default;
};

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 trs(Vec3 t, Quat q, Vec3 s) {
    Vec3 r = q * Vec3{s.x, 0, 0}, u = q * Vec3{0, s.y, 0}, f = q * Vec3{0, 0, s.z};
    Mat4 o;
    o.m[0] = r.x; o.m[1] = r.y; o.m[2] = r.z; o.m[3] = 0;
    o.m[4] = u.x; o.m[5] = u.y; o.m[6] = u.z; o.m[7] = 0;
    o.m[8] = f.x; o.m[9] = f.y; o.m[10] = f.z; o.m[11] = 0;
    o.m[12] = t.x; o.m[13] = t.y; o.m[14] = t.z; o.m[15] = 1;
    return o;
  }
  Mat4 operator*(const Mat4& b) const {
    Mat4 o;
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += m[k * 4 + r] * b.m[c * 4 + k];
        o.m[c * 4 + r] = s;
      }
    return o;
  }
  Vec3 transformPoint(Vec3 p) const {
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    Vec3 o{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
           m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    return std::fabs(w) > kEpsilon ? o / w : o;
  }
};

}  // namespace ovr
