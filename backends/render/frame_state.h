// What every pass needs to know about the frame being drawn; computed once in beginFrame.
#pragma once

#include "backends/render/frame_camera.h"
#include "backends/render/lighting.h"
#include "platform/math.h"

namespace ovr::render {

struct FrameState {
  FrameCamera camera;  // with the viewport resolved to pixels
  Mat4 view;
  Mat4 projection;
  Mat4 viewProjection;
};

// The point lights of a frame: when more than kMaxPointLights are handed in, the ones
// nearest the camera stay, so a bonfire in front of the player never drops out.
class PointLightSet {
 public:
  void clear() { count_ = 0; }
  void add(const PointLight& light, Vec3 camera) {
    float d = (light.position - camera).sqrLength();
    if (count_ < kMaxPointLights) {
      lights_[count_] = light;
      distances_[count_++] = d;
      return;
    }
    int farthest = 0;
    for (int i = 1; i < count_; ++i)
      if (distances_[i] > distances_[farthest]) farthest = i;
    if (d < distances_[farthest]) {
      lights_[farthest] = light;
      distances_[farthest] = d;
    }
  }
  int count() const { return count_; }
  const PointLight& operator[](int i) const { return lights_[i]; }

 private:
  PointLight lights_[kMaxPointLights];
  float distances_[kMaxPointLights] = {};
  int count_ = 0;
};

}  // namespace ovr::render
