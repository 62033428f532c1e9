// The lights of a frame: one sun, an ambient term, up to kMaxPointLights point lights, fog.
#pragma once

#include <cstdint>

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

// A sky drawn behind everything: the zenith colour fades to the horizon's above the
// horizon and to the ground's below it, with a glow round the sun.
struct Sky {
  bool enabled = false;
  Color zenith{0.25f, 0.45f, 0.8f, 1};
  Color horizon{0.75f, 0.82f, 0.9f, 1};
  Color ground{0.35f, 0.35f, 0.33f, 1};
  float sunGlow = 0.6f;
};

// Shadows of the sun: off, or a depth map of 1024 (low, one compare a pixel) or 2048
// texels (high, four filtered taps) over the ground round the camera.
enum class ShadowQuality : std::uint8_t { Off, Low, High };

// The lights that last from frame to frame; point lights are handed in each frame.
struct SceneLighting {
  Color ambient{0.35f, 0.37f, 0.42f, 1};
  DirectionalLight sun;
  Fog fog;
  Sky sky;
};

}  // namespace ovr::render
