#include "backends/ads/ad_config.h"

#include <nlohmann/json.hpp>

#include "engine/bounded_json.h"
#include "platform/file_text.h"

namespace ovr {
namespace {

// Indexed by the value of AdUnit: the order must match the enumerators, or an identifier lands in
// another unit's slot.
constexpr std::array<std::string_view, kAdUnitCount> kUnitKeys{
    "menuInterstitial", "keeperInterstitial", "keeperBanner", "sceneBanner", "rewarded", "managerVideo"};

std::string identifier(const nlohmann::json& parent, std::string_view key, const std::string& where,
                       const std::string& fileName) {
  auto it = parent.find(key);
  if (it == parent.end()) throw AdConfigError(fileName + ": " + where + ": missing");
  if (!it->is_string() || it->get_ref<const std::string&>().empty())
    throw AdConfigError(fileName + ": " + where + ": needs a non-empty text");
  return it->get<std::string>();
}

}  // namespace

std::string_view adUnitKey(AdUnit unit) { return kUnitKeys[static_cast<size_t>(unit)]; }

AdConfig parseAdConfig(std::string_view text, const std::string& fileName) {
  nlohmann::json doc;
  std::string error;
  if (!parseBoundedJson(text, &doc, &error)) throw AdConfigError(fileName + ": not valid JSON: " + error);
  if (!doc.is_object()) throw AdConfigError(fileName + ": needs an object with applicationId and units");
  // Unknown keys are refused before the identifiers are read, so a misspelt "applicationID" is
  // reported by that spelling, not as a missing applicationId.
  for (const auto& [key, value] : doc.items())
    if (key != "applicationId" && key != "units") throw AdConfigError(fileName + ": unknown entry '" + briefText(key) + "'");
  AdConfig config;
  config.applicationId = identifier(doc, "applicationId", "applicationId", fileName);
  auto units = doc.find("units");
  if (units == doc.end() || !units->is_object()) throw AdConfigError(fileName + ": units: needs an object");
  for (const auto& [key, value] : units->items()) {
    bool known = false;
    for (std::string_view k : kUnitKeys) known = known || k == key;
    if (!known) throw AdConfigError(fileName + ": units." + briefText(key) + ": unknown unit");
  }
  // Each unit in the table is required: an absent, empty or non-text one throws from identifier().
  for (size_t i = 0; i < kUnitKeys.size(); ++i)
    config.units[i] = identifier(*units, kUnitKeys[i], "units." + std::string(kUnitKeys[i]), fileName);
  return config;
}

AdConfig loadAdConfig(const std::string& path) {
  std::optional<std::string> text = readFileText(path);
  if (!text) throw AdConfigError(path + ": cannot open the advert configuration");
  return parseAdConfig(*text, path);
}

}  // namespace ovr
