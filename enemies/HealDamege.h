// HealDamege: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class HealDamege : public Component {
 public:
  static inline float DownHael = 0;
};

}  // namespace ovr
