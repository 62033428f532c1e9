// The three ten-step upgrade tracks of the shop (damage, heat rate, range):
// one price table, one key per bought step, one effect key per track. The
// panels rebuild their state from the store every frame, so the store is the
// only record of what was bought.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui.h"

namespace ovr {

class Engine;
class SettingsStore;

inline constexpr int kUpgradeSteps = 10;
// The step counter reads this once every step is bought.
inline constexpr int kAllStepsBought = kUpgradeSteps + 1;

inline constexpr std::array<float, kUpgradeSteps> kUpgradePrices = {1000, 1800, 1900, 2300, 3000,
                                                                    4000, 5000, 6100, 7200, 9000};

struct UpgradeTrack {
  // Steps 1 to 10 in order; each holds the number of the step after it.
  std::array<std::string_view, kUpgradeSteps> stepKeys;
  // What buying step s gives (index s - 1).
  std::array<float, kUpgradeSteps> effects;
  std::string_view effectKey;
};

extern const UpgradeTrack kDamageTrack;
extern const UpgradeTrack kHeatTrack;
extern const UpgradeTrack kRangeTrack;

// The state a panel keeps in its own designer-visible fields.
struct UpgradePanelState {
  int& step;           // the next step to buy, 1 to 10; 11 when all are bought
  float& sliderValue;  // 0.1 per step bought
  float& price;        // of `step`; 0 while that step is already bought
  bool& pressed;       // raised while the buy button is held
};

// The walk over the bought steps, from the current step on, once each.
void walkBoughtSteps(const SettingsStore& store, const UpgradeTrack& track, const UpgradePanelState& panel);

// One press of the buy button. Returns the step bought (its effect is
// track.effects[step - 1]), or 0 when nothing was bought.
int buyUpgradeStep(SettingsStore& store, const UpgradeTrack& track, const UpgradePanelState& panel);

// The developer reset of the damage and range panels: Q held wipes the whole
// store, once a frame. Only with the developer keys on: on a desktop keyboard
// Q also fires the guns in the levels.
void eraseStoreOnDeveloperKey(Engine& engine);

// The price label and the slider, rewritten only when what they show changes.
class UpgradePanelView {
 public:
  void show(Text& label, Slider& slider, int step, float price, float sliderValue);

 private:
  bool shown_ = false;
  bool full_ = false;
  float price_ = 0;
};

}  // namespace ovr
