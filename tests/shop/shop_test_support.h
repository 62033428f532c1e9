// Reading the shop's and the garage's state out of a headless run.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {

inline RunResult playScene(const std::string& scene, const std::string& script, const std::string& extra = "",
                           bool freshStore = true) {
  return runOverrun({GAME_CONTENT_DIR, "--scene " + scene + " --state - " + extra, freshStore}, script);
}

// The UI entry at `path`, when it is shown.
inline std::optional<nlohmann::json> shownControl(const nlohmann::json& state, const std::string& path,
                                                  const std::string& kind = "") {
  for (const auto& e : state["ui"])
    if (e["path"] == path && (kind.empty() || e["kind"] == kind)) return e;
  return std::nullopt;
}

inline std::string shownText(const nlohmann::json& state, const std::string& path) {
  auto e = shownControl(state, path, "text");
  return e ? e->at("text").get<std::string>() : std::string("<hidden>");
}

inline bool logged(const nlohmann::json& state, const std::string& line) {
  for (const auto& l : state["log"])
    if (l == line) return true;
  return false;
}

// Opens a shop view: the toggles come alive a frame after the scene.
inline const char* kOpenUpgrades = "wait 2\nclick Upgrades\nwait 1\n";
inline const char* kOpenCars = "wait 2\nclick Cars\nwait 1\n";
inline const char* kOpenGuns = "wait 2\nclick Cars\nwait 1\nclick Guns\nwait 1\n";

}  // namespace ovr::test
