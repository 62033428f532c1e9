// The backend's frame camera for a Camera component on a screen of a given size.
#pragma once

#include "backends/render/frame_camera.h"
#include "platform/render.h"

namespace ovr {

render::FrameCamera frameCameraOf(const Camera& camera, Vec2 screen);

}  // namespace ovr
