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

  // Synthesises the built-in clips ("shot", "hit", "engine", "zombie",
  // "click", "explosion"); the same seed always gives the same samples.
  explicit ClipLibrary(DebugLog* log = nullptr, std::uint64_t seed = kDefaultSeed);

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
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
};

}  // namespace ovr::audio
