#include "vehicles/race_record.h"

#include <cmath>
#include <cstdio>

namespace ovr {
namespace {

constexpr float kLongestRace = 3600;

float storedSeconds(const SettingsStore& store, DebugLog& log, const char* key) {
  if (!store.hasKey(key)) return 0;
  const float v = store.getFloat(key);
  if (std::isfinite(v) && v > 0 && v <= kLongestRace) return v;
  log.line(std::string("RACE: stored ") + key + " is not a time a race can take; it reads as no record");
  return 0;
}

}  // namespace

RaceRecord loadRaceRecord(const SettingsStore& store, DebugLog& log) {
  RaceRecord r;
  r.bestLap = storedSeconds(store, log, race_keys::kBestLap);
  r.bestTime = storedSeconds(store, log, race_keys::kBestTime);
  if (store.hasKey(race_keys::kBestPlace)) {
    const int place = store.getInt(race_keys::kBestPlace);
    if (place >= 1 && place <= 99)
      r.bestPlace = place;
    else
      log.line(std::string("RACE: stored ") + race_keys::kBestPlace + " is not a place; it reads as no record");
  }
  return r;
}

std::string raceClock(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  const int tenths = static_cast<int>(std::floor(std::min(seconds, 359999.0f) * 10));
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return text;
}

std::string placeName(int place) {
  const int tens = place % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (place % 10 == 1) suffix = "st";
    else if (place % 10 == 2) suffix = "nd";
    else if (place % 10 == 3) suffix = "rd";
  }
  return std::to_string(place) + suffix;
}

}  // namespace ovr
