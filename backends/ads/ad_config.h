// The deployment's advert identifiers: the application identifier and the six
// unit identifiers by role, read from a settings file (config/ads.json):
//
//   {"applicationId": "...", "units": {"menuInterstitial": "...", "keeperInterstitial": "...",
//    "keeperBanner": "...", "sceneBanner": "...", "rewarded": "...", "managerVideo": "..."}}
//
// The build compiles the shipped config/ads.json in as its defaults.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ads.h"

namespace ovr {

struct AdConfig {
  std::string applicationId;
  std::array<std::string, kAdUnitCount> units;

  const std::string& unit(AdUnit u) const { return units[static_cast<size_t>(u)]; }
};

// The key of a unit in the file ("menuInterstitial").
std::string_view adUnitKey(AdUnit unit);

// A file that cannot be read or does not hold the identifiers; the message
// names the file and the entry at fault.
class AdConfigError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws AdConfigError naming `fileName`.
AdConfig parseAdConfig(std::string_view text, const std::string& fileName);
AdConfig loadAdConfig(const std::string& path);
// The identifiers of the shipped config/ads.json, as compiled into this build.
const AdConfig& shippedAdConfig();

}  // namespace ovr
