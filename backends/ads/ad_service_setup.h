// Builds the simulated advertising service for a run of the game.
//
// Without a file of its own the run reads the shipped config/ads.json; when
// that file is missing or broken the run writes an error line naming it and
// goes on with the identifiers compiled into the build from the same file
// (adverts are not worth refusing to play over). A file named on purpose
// (--ads-config) that is missing or broken is refused: AdConfigError.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backends/ads/simulated_ad_service.h"
#include "platform/log.h"

namespace ovr {

struct AdSetup {
  std::string configFile;              // empty: the shipped file
  std::string shippedFile;             // the shipped file; empty: the build's config/ads.json
  std::optional<std::string> failure;  // every load fails with this message
  std::optional<float> loadSeconds;    // else the service's default
  std::optional<float> advertSeconds;
};

std::unique_ptr<SimulatedAdService> makeSimulatedAdService(const AdSetup& setup, DebugLog& log);

}  // namespace ovr
