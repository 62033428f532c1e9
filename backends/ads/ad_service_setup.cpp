/*
 * Builds a simulated advert service from a run's setup: it chooses where the identifiers come
 * from, then replaces just the timings the setup gives.
 */
#include "backends/ads/ad_service_setup.h"

#ifndef OVERRUN_ADS_CONFIG
#define OVERRUN_ADS_CONFIG "config/ads.json"
#endif

namespace ovr {
namespace {

AdConfig configFor(const AdSetup& setup, DebugLog& log) {
  // Outside the try on purpose: an error in a file named by the setup must reach the caller, not
  // fall back.
  if (!setup.configFile.empty()) return loadAdConfig(setup.configFile);
  try {
    return loadAdConfig(setup.shippedFile.empty() ? std::string(OVERRUN_ADS_CONFIG) : setup.shippedFile);
  } catch (const AdConfigError& e) {
    log.line(std::string("ads: ") + e.what() + "; using the identifiers built into the game");
    return shippedAdConfig();
  }
}

}  // namespace

std::unique_ptr<SimulatedAdService> makeSimulatedAdService(const AdSetup& setup, DebugLog& log) {
  SimulatedAdSettings settings;
  // Tests for presence, not for a nonzero value: an explicit 0 also replaces the default.
  if (setup.loadSeconds) settings.loadSeconds = *setup.loadSeconds;
  if (setup.advertSeconds) settings.advertSeconds = *setup.advertSeconds;
  settings.failure = setup.failure;
  return std::make_unique<SimulatedAdService>(configFor(setup, log), std::move(settings));
}

}  // namespace ovr
