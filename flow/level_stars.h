// The best result of each level, as stars: "ProgressStars1" to "ProgressStars20"
// (int 1 to 3, absent until the level is first won). Keys of the game's own,
// beside the level keys; nothing else reads or writes them.
#pragma once

#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/store.h"

namespace ovr {

inline constexpr int kStarLevels = 20;
inline constexpr int kMostStars = 3;

// The key of level n (1 to 20), or "" for any other n.
std::string_view starsKey(int level);

// The stars a win earns from the health left of the health the level began
// with: three from three quarters up, two from two fifths, else one. A win
// always earns one.
int starsFor(float healthLeft, float healthStart);

// The stars stored for level n: 0 when there are none; a stored value that
// is not 1 to 3 reads as 0, with one log line naming the key.
int storedStars(const SettingsStore& store, DebugLog& log, int level);

// Keeps the better of what is stored and `stars`; true when it wrote.
bool recordStars(SettingsStore& store, DebugLog& log, int level, int stars);

// "★★☆": earned stars filled, the rest hollow; "" for none.
std::string_view starsText(int stars);

}  // namespace ovr
