// The target-seeking gun whose range is the targeting range bought in the
// shop ("Targetfier"), 15 without a purchase.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "weapons/TargetSeekingGun.h"

namespace ovr {

class rangeGan : public TargetSeekingGun {
 public:
  static constexpr float kBaseRange = 15;
  // The range a stored range of 0 or below stands for.
  static constexpr float kFallbackRange = 25;

  // The shop's range panel.
  Ref<Component> TU;
  float rangeGun1 = kBaseRange;

  void onFirstFrame() override;
  void onFrame() override;

 protected:
  float seekRange() const override { return rangeGun1; }
};

}  // namespace ovr
