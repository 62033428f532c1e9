// The stored keys of completed levels: "LevelF1" to "LevelF19" (level n's key
// unlocks level n + 1). Spelled once, so no frame builds them anew.
#pragma once

#include <array>
#include <string_view>

namespace ovr {

inline constexpr int kLastKeyedLevel = 19;

inline std::string_view levelKey(int level) {
  static constexpr std::array<std::string_view, kLastKeyedLevel + 1> kKeys = {
      "",         "LevelF1",  "LevelF2",  "LevelF3",  "LevelF4",  "LevelF5",  "LevelF6",
      "LevelF7",  "LevelF8",  "LevelF9",  "LevelF10", "LevelF11", "LevelF12", "LevelF13",
      "LevelF14", "LevelF15", "LevelF16", "LevelF17", "LevelF18", "LevelF19"};
  return level >= 1 && level <= kLastKeyedLevel ? kKeys[static_cast<size_t>(level)] : std::string_view{};
}

}  // namespace ovr
