// The target-seeking gun with a range set by the designer.
#pragma once

#include "platform/component.h"
#include "weapons/TargetSeekingGun.h"

namespace ovr {

class NewBehaviourScript : public TargetSeekingGun {
 public:
  float range = 0;
  // Nothing reads it; kept per gun rather than as a process-wide value.
  float rangeUpdate = 0;

 protected:
  float seekRange() const override { return range; }
};

}  // namespace ovr
