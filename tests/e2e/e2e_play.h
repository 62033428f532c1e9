// A player's way through the real scenes, as runner script pieces, and the
// readers of what the screen and the level show.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace ovr::test {

// From the opening scene to the menu ("Scene"), as the Play button does it.
inline const char* kOpeningToMenu = "wait 5\nclick Play\nwait 120\n";
// From the menu's main view through the loading scene into level 1 ("Scene3").
inline const char* kMenuToLevel1 = "click 1\nwait 120\n";
// The fire button held for 60 seconds wins level 1 (fifteen kills at 100 each);
// the finish panel's Menu button goes back to the shop, where the menu's
// interstitial advert covers the controls until its close control is pressed.
inline const char* kWinLevel1AndGoToMenu =
    "call buttenFier.fierStar\nwait-seconds 60\ncall buttenFier.fierStop\nclick Menu\nwait 120\n"
    "call AdvertCard.Close\nwait 1\n";
// The upgrade view of the shop and back to the main view, where the level buttons are.
inline const char* kOpenUpgrades = "click Upgrades\nwait 2\n";
inline const char* kCloseUpgrades = "click Upgrades\nwait 2\n";

// The player plays from the opening scene with the store of this test; a
// second run with `freshStore = false` is the game started again.
inline RunResult play(const std::string& script, bool freshStore = true, const std::string& extra = "") {
  return runOverrun({GAME_CONTENT_DIR, "--state - " + extra, freshStore}, script);
}

inline std::optional<nlohmann::json> shown(const nlohmann::json& state, const std::string& path,
                                           const std::string& kind) {
  for (const auto& e : state["ui"])
    if (e["path"] == path && e["kind"] == kind) return e;
  return std::nullopt;
}

inline std::string shownText(const nlohmann::json& state, const std::string& path) {
  auto e = shown(state, path, "text");
  return e ? e->at("text").get<std::string>() : std::string("<hidden>");
}

inline float sliderValue(const nlohmann::json& state, const std::string& path) {
  auto e = shown(state, path, "slider");
  if (!e) {
    ADD_FAILURE() << "no slider is shown at " << path;
    return -1;
  }
  return e->at("value").get<float>();
}

// The paths of the listed objects (--state-objects) that carry `tag`.
inline std::vector<std::string> objectPaths(const nlohmann::json& state, const std::string& tag) {
  std::vector<std::string> paths;
  for (const auto& o : state["objects"])
    if (o["tag"] == tag) paths.push_back(o["path"]);
  return paths;
}

}  // namespace ovr::test
