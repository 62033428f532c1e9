// The player's own settings, offered by the host as an engine service
// (engine().service<PlayerSettings>(); none means every default). The settings
// screen edits them and keeps them in the store; the engine and the controls
// read them every frame, so a change takes effect at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ovr {

// The player's move and resize of one on-screen control of one kind of screen.
struct ControlPlacement {
  std::string kind;  // the canvas's layout kind: "level", "car", "Town", "Flight"
  std::string key;   // the control's layout key
  Vec2 offset;       // reference pixels from where the screen places it
  float scale = 1;   // times its own size
};

struct PlayerSettings {
  // Gains from 0 to 1: all sound, then the music and the effects buses under it.
  float masterVolume = 1;
  float musicVolume = 0.7f;
  float effectsVolume = 1;
  // How far the camera turns for a finger's movement on the touch field, and how far
  // the on-screen stick deflects for one on it: 1 as designed, 0.25 to 3.
  float touchSensitivity = 1;
  bool invertY = false;
  // The on-screen controls mirrored left to right.
  bool leftHanded = false;
  // 0 low, 1 medium, 2 high: the resolution the 3D frame is drawn at and the particles shown.
  int quality = 2;
  // 30 or 60 frames a second at most.
  int frameRateCap = 60;
  // The share of the screen's width and height the 3D scene is drawn at, in percent
  // (100, 75 or 50), or 0: automatic, lowered while frames take longer than the cap allows.
  int renderScale = 0;
  // Where the player has put the on-screen controls, by screen kind and control.
  std::vector<ControlPlacement> placements;
  // While on, a press on a control of `editingKind` that has a layout key moves it (a second
  // finger on it resizes it) instead of pressing it; the control last picked is `selectedKey`.
  bool editingLayout = false;
  std::string editingKind, selectedKey;

  static constexpr float kMinSensitivity = 0.25f, kMaxSensitivity = 3;
  static constexpr float kMinControlScale = 0.75f, kMaxControlScale = 1.5f;

  const ControlPlacement* placement(std::string_view kind, std::string_view key) const {
    for (const ControlPlacement& p : placements)
      if (p.kind == kind && p.key == key) return &p;
    return nullptr;
  }
  ControlPlacement& placementFor(std::string_view kind, std::string_view key) {
    for (ControlPlacement& p : placements)
      if (p.kind == kind && p.key == key) return p;
    placements.push_back({std::string(kind), std::string(key), {}, 1});
    return placements.back();
  }
};

}  // namespace ovr
