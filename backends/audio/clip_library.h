// Clips by name: the built-in synthesised set, plus any the game adds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/audio/clip.h"
#include "platform/log.h"

namespace ovr::audio {

class ClipLibrary {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0x0A0D10;

  // Synthesises the built-in effects ("shot", "hit", "engine", "zombie",
  // "click", "explosion", ...); the same seed always gives the same samples.
  // The music tracks ("music_menu", "music_level", "music_final") are a
  // minute each, so each is composed only when first asked for.
  //
  // A library that is not `audible` (a run whose mix goes nowhere) synthesises and
  // composes nothing: every built-in clip is a silent one of the sound's own length,
  // so sources play, loop and end exactly as they would with the sound.
  explicit ClipLibrary(DebugLog* log = nullptr, std::uint64_t seed = kDefaultSeed, bool audible = true);
  bool audible() const { return audible_; }

  // Composes the music afresh from `seed` (the run's seed) the next time a
  // track is asked for; sources already playing a track keep it.
  void setMusicSeed(std::uint64_t seed);

  // Never null. An unknown name is reported and gives an empty clip, which
  // plays as silence, so a typo in a scene file cannot crash the game.
  std::shared_ptr<const Clip> find(std::string_view name) const;
  bool contains(std::string_view name) const;

  // Adds or replaces a clip; sources already playing the old one keep it.
  void add(std::string name, Clip clip);
  std::vector<std::string> names() const;

 private:
  DebugLog* log_;
  std::shared_ptr<const Clip> empty_;
  // Made on the first find(), which stays const for its callers.
  mutable std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
  std::uint64_t musicSeed_;
  bool audible_;
};

}  // namespace ovr::audio
