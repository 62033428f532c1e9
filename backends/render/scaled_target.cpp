#include "backends/render/scaled_target.h"

#include <algorithm>
#include <cmath>

namespace ovr::render {

int ScaledTarget::scaledSide(int side, float scale) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(side) * scale)));
}

bool ScaledTarget::bind(int fullWidth, int fullHeight, float scale, std::string& error) {
  if (refused_) return false;
  const int w = scaledSide(fullWidth, scale), h = scaledSide(fullHeight, scale);
  if (w != width_ || h != height_ || !framebuffer_) {
    framebuffer_ = GlFramebuffer(gl_);
    colour_ = GlRenderbuffer(gl_);
    depth_ = GlRenderbuffer(gl_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, colour_.id());
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.id());
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
      framebuffer_.reset();
      colour_.reset();
      depth_.reset();
      refused_ = true;
      error = "RENDER: the driver refused a " + std::to_string(w) + "x" + std::to_string(h) +
              " target for the render scale (status " + std::to_string(status) + "); the scene is drawn at full size";
      return false;
    }
    width_ = w;
    height_ = h;
  } else {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  }
  gl_.Viewport(0, 0, width_, height_);
  return true;
}

void ScaledTarget::resolve(int fullWidth, int fullHeight) {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, fullWidth, fullHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.Viewport(0, 0, fullWidth, fullHeight);
}

}  // namespace ovr::render
