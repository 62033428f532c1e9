// The wallet display: loads the wallet from "CashF" on its first frame and
// shows it as "$" and the amount every frame.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace ovr {

class Cash : public Component {
 public:
  static inline float CashF = 500;

  Ref<Text> text;

  void onFirstFrame() override;
  void onFrame() override;

  // The amount as a wallet holds it: 0 to StoredNumbers::kLargest.
  static float inRange(float amount);

 private:
  float shown_ = 0;
  bool shownOnce_ = false;
};

}  // namespace ovr
