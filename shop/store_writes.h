// The wallet ("CashF") and the upgrade effect keys are always deleted and then
// written; the net effect is an overwrite.
#pragma once

#include <string_view>

#include "platform/store.h"

namespace ovr {

inline void overwriteFloat(SettingsStore& store, std::string_view key, float value) {
  store.deleteKey(key);
  store.setFloat(key, value);
}

}  // namespace ovr
