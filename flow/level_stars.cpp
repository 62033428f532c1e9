#include "flow/level_stars.h"

#include <array>

namespace ovr {

std::string_view starsKey(int level) {
  static constexpr std::array<std::string_view, kStarLevels + 1> kKeys = {
      "",
      "ProgressStars1",  "ProgressStars2",  "ProgressStars3",  "ProgressStars4",  "ProgressStars5",
      "ProgressStars6",  "ProgressStars7",  "ProgressStars8",  "ProgressStars9",  "ProgressStars10",
      "ProgressStars11", "ProgressStars12", "ProgressStars13", "ProgressStars14", "ProgressStars15",
      "ProgressStars16", "ProgressStars17", "ProgressStars18", "ProgressStars19", "ProgressStars20"};
  return level >= 1 && level <= kStarLevels ? kKeys[static_cast<size_t>(level)] : std::string_view{};
}

int starsFor(float healthLeft, float healthStart) {
  if (!(healthStart > 0)) return 1;
  const float share = healthLeft / healthStart;
  if (share >= 0.75f) return 3;
  if (share >= 0.4f) return 2;
  return 1;
}

int storedStars(const SettingsStore& store, DebugLog& log, int level) {
  const std::string_view key = starsKey(level);
  if (key.empty() || !store.hasKey(key)) return 0;
  const int stars = store.getInt(key);
  if (stars >= 1 && stars <= kMostStars) return stars;
  log.line("ProgressStars: key '" + std::string(key) + "' holds " + std::to_string(stars) +
           ", not 1 to 3; read as no stars");
  return 0;
}

bool recordStars(SettingsStore& store, DebugLog& log, int level, int stars) {
  const std::string_view key = starsKey(level);
  if (key.empty() || stars < 1 || stars > kMostStars) return false;
  if (storedStars(store, log, level) >= stars) return false;
  store.setInt(key, stars);
  return true;
}

std::string_view starsText(int stars) {
  // Constant, so nothing is built (nor a destructor registered) at the first win's frame.
  static constexpr std::array<std::string_view, kMostStars + 1> kTexts = {
      "", "\u2605\u2606\u2606", "\u2605\u2605\u2606", "\u2605\u2605\u2605"};
  return kTexts[static_cast<size_t>(stars >= 0 && stars <= kMostStars ? stars : 0)];
}

}  // namespace ovr
