// HealthEnemeis: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class HealthEnemeis : public Component {
 public:
  static inline float AddDamge = 0;
};

}  // namespace ovr
