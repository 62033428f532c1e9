/*
 * Refreshes the range from the store before the base class's frame step, so a changed stored value
 * counts from the next target search.
 */
#include "weapons/rangeGan.h"

#include <string_view>

#include "platform/engine.h"

namespace ovr {
namespace {

constexpr std::string_view kRangeKey = "Targetfier";

}  // namespace

void rangeGan::onFirstFrame() {
  rangeGun1 = kBaseRange;
  // The base call starts the repeating search; without it no target would be picked.
  TargetSeekingGun::onFirstFrame();
}

void rangeGan::onFrame() {
  SettingsStore& store = engine().store();
  if (!store.hasKey(kRangeKey)) {
    rangeGun1 = kBaseRange;
  } else {
    float stored = store.getFloat(kRangeKey);
    rangeGun1 = stored <= 0 ? kFallbackRange : stored;
  }
  TargetSeekingGun::onFrame();
}

}  // namespace ovr
