// The player's own settings, offered by the host as an engine service
// (engine().service<PlayerSettings>(); none means every default). The settings
// screen edits them and keeps them in the store; the engine and the controls
// read them every frame, so a change takes effect at once.
#pragma once

namespace ovr {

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

  static constexpr float kMinSensitivity = 0.25f, kMaxSensitivity = 3;
};

}  // namespace ovr
