// Game time as the engine keeps it. Game logic reads time only from here.
#pragma once

#include <cstdint>

namespace ovr {

struct GameTime {
  float time = 0;                // game seconds since the start, scaled
  float deltaTime = 0;           // this frame's duration, scaled
  float unscaledDeltaTime = 0;   // this frame's duration, before the time scale
  float fixedDeltaTime = 0.02f;  // the physics step
  float timeScale = 1;
  int64_t frameCount = 0;        // frames begun so far; the first frame is 1
  bool inPhysicsStep = false;
  // Game time stands still this frame whatever the time scale: the game's window is in the
  // background or a full-screen advert is open.
  bool held = false;

  // Nothing game time drives acts in a frame that adds none: paused, in the background or
  // behind an advert. Rules counted in frames ask this, or they would run on while time stands.
  bool stopped() const { return deltaTime <= 0; }
};

}  // namespace ovr
