// The lights of a frame: one sun, an ambient term, up to kMaxPointLights point lights, fog.
#pragma once

#include "platform/math.h"

namespace ovr::render {

inline constexpr int kMaxPointLights = 8;

struct DirectionalLight {
  // The way the light travels (from the sun towards the ground).
  Vec3 direction{0.3f, -1.0f, 0.5f};
  Color colour{1, 0.96f, 0.9f, 1};
  float intensity = 1.0f;
};

struct PointLight {
  Vec3 position;
  Color colour{1, 0.6f, 0.2f, 1};
  float intensity = 1.0f;
  // Beyond this distance the light adds nothing.
  float range = 10.0f;
};

struct Fog {
  bool enabled = false;
  Color colour{0.6f, 0.65f, 0.7f, 1};
  // Linear fog between these distances from the camera.
  float start = 30.0f;
  float end = 200.0f;
};

// The lights that last from frame to frame; point lights are handed in each frame.
struct SceneLighting {
  Color ambient{0.35f, 0.37f, 0.42f, 1};
  DirectionalLight sun;
  Fog fog;
};

}  // namespace ovr::render
