/*
 * Owns the sun's depth texture with its framebuffer, and computes the matrix that maps the world
 * into it. setQuality allocates or frees the GL objects, and size_ and quality_ describe what
 * exists at the moment. In a frame, fit gives the matrix, begin redirects drawing into the map,
 * and end must follow to restore the default framebuffer, the viewport and polygon offset.
 */
#include "backends/render/shadow_map.h"

#include <cmath>

namespace ovr::render {

bool ShadowMap::setQuality(ShadowQuality quality, std::string& error) {
  if (quality == quality_) return true;
  // The old map goes before the new one is made, so the two never hold memory together. The state
  // reads Off until the new framebuffer proves complete, which also means that asking again after
  // a refusal makes a fresh attempt.
  texture_.reset();
  framebuffer_.reset();
  quality_ = ShadowQuality::Off;
  size_ = 0;
  if (quality == ShadowQuality::Off) return true;
  int size = quality == ShadowQuality::High ? 2048 : 1024;
  texture_ = GlTexture(gl_);
  gl_.BindTexture(GL_TEXTURE_2D, texture_.id());
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // High: linear filtering of the compared depths blends the four nearest results into soft
  // edges. Low: one compare a pixel, which software GL does four times faster.
  GLint filter = quality == ShadowQuality::High ? GL_LINEAR : GL_NEAREST;
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a sampler2DShadow lookup return the result of comparing a reference depth with the
  // stored one, instead of the depth itself.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  framebuffer_ = GlFramebuffer(gl_);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.id(), 0);
  // There is no colour attachment, so drawing and reading colour are switched off; desktop GL 3.3
  // would otherwise call the framebuffer incomplete.
  GLenum none = GL_NONE;
  gl_.DrawBuffers(1, &none);
  gl_.ReadBuffer(GL_NONE);
  GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.BindTexture(GL_TEXTURE_2D, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    texture_.reset();
    framebuffer_.reset();
    error = "RENDER: the shadow map's framebuffer is incomplete (status " + std::to_string(status) + "); shadows off";
    return false;
  }
  quality_ = quality;
  size_ = size;
  return true;
}

Mat4 ShadowMap::fit(const FrameCamera& camera, Vec3 sunDirection) const {
  Vec3 f = sunDirection.normalized();
  // A direction without length cannot give axes, so the sun is taken to shine straight down.
  if (f.sqrLength() < kEpsilon) f = Vec3{0, -1, 0};
  // Within about 8 degrees of vertical, the y axis is nearly parallel to f and their cross product
  // nearly vanishes, so z serves as up instead.
  Vec3 up = std::fabs(f.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  Vec3 r = cross(up, f).normalized();
  Vec3 u = cross(f, r);
  // The middle of the box: on the ground some way ahead of the camera, where the action is.
  Vec3 look = camera.rotation.normalized() * Vec3::forward();
  Vec3 flat{look.x, 0, look.z};
  // Looking straight up or down leaves `flat` near zero, and the box stays centred about the
  // camera; otherwise its centre lies 64 * 0.3 = 19.2 m ahead.
  if (flat.sqrLength() > kEpsilon) flat = flat.normalized();
  Vec3 centre = Vec3{camera.position.x, 0, camera.position.z} + flat * (kReach * 0.3f);
  float half = kReach * 0.5f;
  // At size 2048 a texel covers 64 / 2048 = 0.03125 m, so a centre of 10.05 along r snaps to 321
  // texels, 10.03125. The max avoids dividing by zero while no map exists.
  float texel = kReach / static_cast<float>(std::max(size_, 1));
  float cx = std::floor(dot(r, centre) / texel) * texel;
  float cy = std::floor(dot(u, centre) / texel) * texel;
  float cz = dot(f, centre);
  // Depth from 80 m towards the sun to 80 m past the centre.
  float nearZ = cz - 80.0f, farZ = cz + 80.0f;
  Mat4 m;
  // Column-major rows r, u and f: a point 32 m from the centre along r lands on 1. In depth, the
  // 160 m range gives a scale of 0.0125, taking nearZ to -1 and farZ to 1.
  m.m[0] = r.x / half; m.m[4] = r.y / half; m.m[8] = r.z / half;  m.m[12] = -cx / half;
  m.m[1] = u.x / half; m.m[5] = u.y / half; m.m[9] = u.z / half;  m.m[13] = -cy / half;
  float depth = 2.0f / (farZ - nearZ);
  m.m[2] = f.x * depth; m.m[6] = f.y * depth; m.m[10] = f.z * depth; m.m[14] = -(nearZ + farZ) / (farZ - nearZ);
  m.m[3] = 0; m.m[7] = 0; m.m[11] = 0; m.m[15] = 1;
  return m;
}

void ShadowMap::begin() {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  gl_.Viewport(0, 0, size_, size_);
  // Depth writes must be on before the clear, or the previous frame's depths would remain.
  gl_.DepthMask(GL_TRUE);
  gl_.Clear(GL_DEPTH_BUFFER_BIT);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LESS);
  // Slope-scaled offset keeps lit faces from shadowing themselves.
  gl_.Enable(GL_POLYGON_OFFSET_FILL);
  gl_.PolygonOffset(2.0f, 4.0f);
}

void ShadowMap::end(int viewportWidth, int viewportHeight) {
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.Viewport(0, 0, viewportWidth, viewportHeight);
}

}  // namespace ovr::render
