// The race's stored records: the best lap, the best time over the whole race
// and the best place, in keys of their own. A stored value that no race could
// have set (not a number, not above 0, beyond an hour, a place outside 1..99)
// reads as no record, with one log line naming the key, and is replaced by the
// next real result.
#pragma once

#include <string>

#include "platform/log.h"
#include "platform/store.h"

namespace ovr {

namespace race_keys {
inline constexpr const char* kBestLap = "RaceBestLap";      // float, seconds
inline constexpr const char* kBestTime = "RaceBestTime";    // float, seconds, three laps
inline constexpr const char* kBestPlace = "RaceBestPlace";  // int, 1 is a win
}  // namespace race_keys

struct RaceRecord {
  float bestLap = 0;   // 0: none yet
  float bestTime = 0;  // 0: none yet
  int bestPlace = 0;   // 0: none yet
};

RaceRecord loadRaceRecord(const SettingsStore& store, DebugLog& log);

// "1:05.3": minutes, seconds and tenths (rounded down, so a time never reads
// better than it was). A small string: no heap on the per-frame path.
std::string raceClock(float seconds);
// "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th", "21st".
std::string placeName(int place);

}  // namespace ovr
