// The rate-limited sound start of the gun and hit sounds: a start is due only
// when the game time is past the spacing plus the last start; a start that is
// not due is dropped, not queued.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/ref.h"

namespace ovr {

// Starts `source` when due; returns whether it started.
inline bool startRateLimited(Engine& engine, const Ref<AudioSource>& source, float spacing, float& lastStart,
                             std::string& clip) {
  const float now = engine.time().time;
  if (!(now > spacing + lastStart)) return false;
  AudioSource& s = *source;
  // The clip name is copied only when it changed: no string building per shot.
  if (clip != s.clip) clip = s.clip;
  s.play();
  lastStart = now;
  return true;
}

}  // namespace ovr
