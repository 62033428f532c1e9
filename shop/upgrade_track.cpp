/*
 * Runs the ten-step upgrade panels from shared tables. The walk moves a panel along the stored
 * step keys and prices the first unbought step, buying charges that price and stores the next
 * step, and the view draws the result. The panel state refers to the caller's own fields, so
 * writes through it reach the panel.
 */
#include "shop/upgrade_track.h"

#include "flow/Cash.h"
#include "platform/dev_settings.h"
#include "platform/engine.h"
#include "platform/number_format.h"
#include "platform/store.h"
#include "shop/store_writes.h"

namespace ovr {

// Keys are matched to steps by position, not by the digits in them, so reordering or renaming them
// detaches saved purchases. Effects are totals: step 3 stores 0.8, not a sum.
const UpgradeTrack kDamageTrack{
    {"BuyBullet12", "BuyBullet11", "BuyBullet21", "BuyBullet31", "BuyBullet41", "BuyBullet51", "BuyBullet61",
     "BuyBullet71", "BuyBullet81", "BuyBullet911"},
    {0.2f, 0.4f, 0.8f, 0.9f, 1, 1.5f, 2, 3, 3.6f, 5},
    "Bulletfier211"};

const UpgradeTrack kHeatTrack{
    {"BuyHotFier12", "BuyHotFier11", "BuyHotFier21", "BuyHotFier31", "BuyHotFier41", "BuyHotFier51", "BuyHotFier61",
     "BuyHotFier71", "BuyHotFier81", "BuyHotFier911"},
    {13, 11, 10, 8, 7.5f, 7, 6.5f, 6, 5, 4},
    "Hotafier211"};

const UpgradeTrack kRangeTrack{
    {"BuyTarget12", "BuyTarget11", "BuyTarget21", "BuyTarget31", "BuyTarget41", "BuyTarget51", "BuyTarget61",
     "BuyTarget71", "BuyTarget81", "BuyTarget911"},
    {17, 20, 25, 27, 31, 34, 38, 40, 45, 55},
    "Targetfier"};

namespace {

float sliderValueAfter(int step) { return 0.1f * static_cast<float>(step); }

}  // namespace

void walkBoughtSteps(const SettingsStore& store, const UpgradeTrack& track, const UpgradePanelState& panel) {
  // Each step is compared once, in order: a stored value that does not move
  // past the step it came from ends the walk for this frame.
  for (int s = 1; s <= kUpgradeSteps; ++s) {
    // With 2 and 3 stored under the first two keys, one call goes from step 1 to 3, sets the
    // slider to 0.2 and prices step 3.
    if (panel.step != s) continue;
    std::string_view key = track.stepKeys[static_cast<size_t>(s - 1)];
    if (!store.hasKey(key)) {
      panel.price = kUpgradePrices[static_cast<size_t>(s - 1)];
      return;
    }
    panel.step = store.getInt(key);
    panel.sliderValue = sliderValueAfter(s);
    panel.price = 0;
  }
}

int buyUpgradeStep(SettingsStore& store, const UpgradeTrack& track, const UpgradePanelState& panel) {
  const int s = panel.step;
  // Past the last step (all bought, or a stored counter beyond the table) there is nothing to buy.
  if (s < 1 || s > kUpgradeSteps) return 0;
  if (!panel.pressed) return 0;
  int bought = 0;
  if (panel.price <= Cash::CashF) {
    std::string_view key = track.stepKeys[static_cast<size_t>(s - 1)];
    // A step already in the store costs nothing; the next walk moves past it.
    if (store.hasKey(key)) {
      panel.price = 0;
    } else {
      Cash::CashF -= panel.price;
      panel.step = s + 1;
      panel.sliderValue = sliderValueAfter(s);
      store.setInt(key, s + 1);
      bought = s;
    }
  }
  // The wallet is written even when nothing was bought, and the press is used up either way.
  overwriteFloat(store, "CashF", Cash::CashF);
  if (bought) overwriteFloat(store, track.effectKey, track.effects[static_cast<size_t>(bought - 1)]);
  panel.pressed = false;
  return bought;
}

void eraseStoreOnDeveloperKey(Engine& engine) {
  // The service may be absent, so it is tested before its flag is read.
  const DeveloperSettings* dev = engine.service<DeveloperSettings>();
  if (dev && dev->devKeys && engine.input().key(Key::Q)) engine.store().deleteAll();
}

void UpgradePanelView::show(Text& label, Slider& slider, int step, float price, float sliderValue) {
  slider.setValue(sliderValue);
  const bool full = step > kUpgradeSteps;
  // Text is rebuilt only on a visible change; once full, the price no longer matters.
  if (shown_ && full == full_ && (full || price == price_)) return;
  label.setText(full ? std::string("Full") : "$" + formatNumber(price));
  shown_ = true;
  full_ = full;
  price_ = price;
}

}  // namespace ovr
