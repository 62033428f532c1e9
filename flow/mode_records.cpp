#include "flow/mode_records.h"

#include <cmath>
#include <cstdio>

#include "flow/Cash.h"
#include "platform/store.h"

namespace ovr {
namespace {

bool usable(float seconds) { return std::isfinite(seconds) && seconds > 0; }

}  // namespace

bool keepBestTime(SettingsStore& store, std::string_view key, float seconds) {
  if (!usable(seconds)) return false;
  const float kept = bestTime(store, key);
  if (kept > 0 && kept <= seconds) return false;
  store.setFloat(key, seconds);
  return true;
}

float bestTime(const SettingsStore& store, std::string_view key) {
  if (!store.hasKey(key)) return 0;
  const float kept = store.getFloat(key);
  return usable(kept) ? kept : 0;
}

void payIntoWallet(SettingsStore& store, float cash) {
  // The stored wallet is the one to add to: a mode started without the menu before it
  // has never read it into the running amount.
  if (store.hasKey("CashF")) Cash::CashF = store.getFloat("CashF");
  Cash::CashF += cash;
  store.setFloat("CashF", Cash::CashF);
}

std::string clockText(float seconds) {
  const long whole = usable(seconds) ? static_cast<long>(std::floor(seconds)) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

std::string cashText(float cash) {
  char text[32];
  std::snprintf(text, sizeof text, "$%.0f", std::isfinite(cash) ? cash : 0.0f);
  return text;
}

}  // namespace ovr
