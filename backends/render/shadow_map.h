// The sun's depth map: a depth texture rendered from the sun over a square of ground
// round the point the camera looks at, read back by the mesh shader to darken what the
// sun does not reach. Off costs nothing: no texture, no pass.
#pragma once

#include <string>

#include "backends/render/frame_camera.h"
#include "backends/render/gl_objects.h"
#include "backends/render/lighting.h"

namespace ovr::render {

class ShadowMap {
 public:
  explicit ShadowMap(const GlApi& gl) : gl_(gl) {}

  // Makes (or frees, for Off) the depth texture; false with `error` when the driver refuses it.
  bool setQuality(ShadowQuality quality, std::string& error);
  ShadowQuality quality() const { return quality_; }
  bool enabled() const { return quality_ != ShadowQuality::Off && texture_; }
  int size() const { return size_; }

  // Sun view and projection for this frame: a box `kReach` metres across centred ahead
  // of the camera, snapped to whole texels so shadows do not crawl as the camera moves.
  Mat4 fit(const FrameCamera& camera, Vec3 sunDirection) const;

  // Binds the framebuffer and clears its depth; the caller draws, then calls end().
  void begin();
  void end(int viewportWidth, int viewportHeight);
  GLuint texture() const { return texture_.id(); }

  static constexpr float kReach = 64.0f;

 private:
  const GlApi& gl_;
  GlFramebuffer framebuffer_;
  GlTexture texture_;
  ShadowQuality quality_ = ShadowQuality::Off;
  int size_ = 0;
};

}  // namespace ovr::render
