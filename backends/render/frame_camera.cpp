/*
 * Builds the view and projection matrices of a camera and converts points between world and
 * pixels. Both point conversions work from the same focal length and aspect ratio as the
 * projection matrix, so a change to either helper moves all three together. Neither conversion
 * clips against the near or far plane.
 */
#include "backends/render/frame_camera.h"

#include <cmath>

namespace ovr::render {
namespace {

float widthOverHeight(const FrameCamera& c) {
  return c.viewportHeight > 0 ? static_cast<float>(c.viewportWidth) / static_cast<float>(c.viewportHeight)
                              : 1.0f;
}

float focalOf(const FrameCamera& c) {
  // 90 degrees gives 1 and 60 about 1.73; the clamp keeps the tangent finite and above zero.
  return 1.0f / std::tan(std::clamp(c.verticalFovDegrees, 1.0f, 179.0f) * 0.5f * kDegToRad);
}

}  // namespace

Mat4 viewMatrix(const FrameCamera& camera) {
  Quat q = camera.rotation.normalized();
  Vec3 r = q * Vec3::right(), u = q * Vec3::up(), f = q * Vec3::forward();
  Vec3 p = camera.position;
  Mat4 v;
  // Column-major: the camera's axes form the rows, and the last column moves the camera to the
  // origin.
  v.m[0] = r.x; v.m[4] = r.y; v.m[8] = r.z;  v.m[12] = -dot(r, p);
  v.m[1] = u.x; v.m[5] = u.y; v.m[9] = u.z;  v.m[13] = -dot(u, p);
  v.m[2] = f.x; v.m[6] = f.y; v.m[10] = f.z; v.m[14] = -dot(f, p);
  v.m[3] = 0;   v.m[7] = 0;   v.m[11] = 0;   v.m[15] = 1;
  return v;
}

Mat4 projectionMatrix(const FrameCamera& camera) {
  float n = std::max(camera.nearPlane, 1e-4f);
  // Keeps f - n above zero for the divisions below.
  float f = std::max(camera.farPlane, n * 1.001f);
  float t = focalOf(camera);
  Mat4 p;
  for (float& e : p.m) e = 0;
  p.m[0] = t / widthOverHeight(camera);
  p.m[5] = t;
  p.m[10] = (f + n) / (f - n);
  p.m[11] = 1;
  // With n = 1 and f = 3 the terms are 2 and -3: z = 1 gives -1/1 = -1, z = 3 gives 3/3 = 1.
  p.m[14] = -2 * f * n / (f - n);
  return p;
}

Vec3 worldToScreen(const FrameCamera& camera, Vec3 world) {
  Vec3 v = viewMatrix(camera).transformPoint(world);
  float t = focalOf(camera);
  // Points on the camera plane have no projection; keep them finite.
  float depth = std::fabs(v.z) > kEpsilon ? v.z : kEpsilon;
  float ndcX = v.x * t / (widthOverHeight(camera) * depth);
  float ndcY = v.y * t / depth;
  float w = static_cast<float>(camera.viewportWidth), h = static_cast<float>(camera.viewportHeight);
  return {(ndcX + 1) * 0.5f * w, (1 - ndcY) * 0.5f * h, v.z};
}

Vec3 screenToWorld(const FrameCamera& camera, Vec3 screen) {
  float w = static_cast<float>(std::max(camera.viewportWidth, 1));
  float h = static_cast<float>(std::max(camera.viewportHeight, 1));
  float ndcX = screen.x / w * 2 - 1, ndcY = 1 - screen.y / h * 2;
  float t = focalOf(camera);
  // Undoes the perspective divide, so a depth of 0 returns the camera's position for any pixel.
  Vec3 local{ndcX * screen.z * widthOverHeight(camera) / t, ndcY * screen.z / t, screen.z};
  return camera.position + camera.rotation.normalized() * local;
}

}  // namespace ovr::render
