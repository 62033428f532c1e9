// EffectBulletDameg: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class EffectBulletDameg : public Component {
 public:
  static inline bool EffectFier = false;
};

}  // namespace ovr
