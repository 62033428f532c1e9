// The camera a frame is drawn from, and the projections between world and screen.
#pragma once

#include "platform/math.h"

namespace ovr::render {

struct FrameCamera {
  Vec3 position;
  Quat rotation;  // the camera looks along rotation * +z, with rotation * +y up
  float verticalFovDegrees = 60.0f;
  float nearPlane = 0.3f;
  float farPlane = 1000.0f;
  // Pixels; zero means "the whole drawable".
  int viewportWidth = 0;
  int viewportHeight = 0;
  Color clearColour{0.19f, 0.3f, 0.47f, 1.0f};
};

// World -> camera space: +x right, +y up, +z along the view.
Mat4 viewMatrix(const FrameCamera& camera);
// Camera space -> GL clip space (depth -1 at the near plane, +1 at the far plane).
Mat4 projectionMatrix(const FrameCamera& camera);

// Pixel coordinates with the origin at the top-left of the viewport, and in z the depth of
// the point along the view in world units (negative behind the camera).
Vec3 worldToScreen(const FrameCamera& camera, Vec3 world);
// The inverse of worldToScreen: a pixel and a depth along the view back to the world.
Vec3 screenToWorld(const FrameCamera& camera, Vec3 screen);

}  // namespace ovr::render
