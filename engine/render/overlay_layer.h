// A 2D layer drawn over the 3D frame: the on-screen controls, a frame-time counter.
// The user-interface system implements one and hands it to RenderSystem::addOverlay.
#pragma once

#include "platform/math.h"

namespace ovr {

namespace render {
class Renderer;
}

class OverlayLayer {
 public:
  virtual ~OverlayLayer() = default;
  // Pixels with the origin at the top-left (the renderer's overlay space); `screen` is the frame's size.
  virtual void drawOverlay(render::Renderer& renderer, Vec2 screen) = 0;
};

}  // namespace ovr
