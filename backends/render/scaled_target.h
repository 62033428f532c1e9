// The offscreen target the 3D scene is drawn into below the window's resolution (the
// render scale), then stretched over the whole drawable with linear filtering before
// the overlay is drawn at full resolution, so the controls' text stays sharp. Its
// colour and depth buffers are remade only when the scaled size changes.
#pragma once

#include <string>

#include "backends/render/gl_objects.h"

namespace ovr::render {

class ScaledTarget {
 public:
  explicit ScaledTarget(const GlApi& gl) : gl_(gl) {}

  // The scaled size of a full `width` x `height`, each side at least 1 pixel.
  static int scaledSide(int side, float scale);
  // Binds the target at `scale` of the full size and sets the viewport to it; false (and
  // `error` once) when the driver refuses it, and the scene is then drawn at full size.
  bool bind(int fullWidth, int fullHeight, float scale, std::string& error);
  // Stretches what was drawn over the default framebuffer's full size and binds that again.
  void resolve(int fullWidth, int fullHeight);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  const GlApi& gl_;
  GlFramebuffer framebuffer_;
  GlRenderbuffer colour_, depth_;
  int width_ = 0, height_ = 0;
  bool refused_ = false;
};

}  // namespace ovr::render
