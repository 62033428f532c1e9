// The game's sounds, synthesised once at start from a seed (nothing is loaded).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backends/audio/clip.h"

namespace ovr::audio {

Clip synthShot(std::uint64_t seed);       // short noisy crack, 0.12 s
Clip synthHit(std::uint64_t seed);        // body thud, 0.18 s
Clip synthEngine(std::uint64_t seed);     // loopable hum, 0.5 s; the game raises its pitch
Clip synthZombie(std::uint64_t seed);     // low groan, 1.3 s
Clip synthClick(std::uint64_t seed);      // UI tick, 0.025 s
Clip synthExplosion(std::uint64_t seed);  // blast and rumble, 1.6 s
Clip synthHurt(std::uint64_t seed);       // the player's grunt when hit, 0.3 s
Clip synthDeath(std::uint64_t seed);      // a long falling groan and a thud, 1.4 s
Clip synthStrike(std::uint64_t seed);     // a zombie's swipe, 0.25 s
// A built-in effect: its name, its recipe, the offset of its seed from the library's,
// and its length as the recipe makes it.
struct EffectRecipe {
  const char* name;
  Clip (*synth)(std::uint64_t seed);
  int seedOffset;
  float seconds;
  int frames() const;
};
const std::vector<EffectRecipe>& effectRecipes();

// Every built-in effect with its name; each recipe gets its own seed derived from `seed`.
std::vector<std::pair<std::string, Clip>> synthAllClips(std::uint64_t seed);

}  // namespace ovr::audio
