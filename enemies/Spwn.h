// Spwn: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class Spwn : public Component {
 public:
  static inline int ContEnemis = 0;
};

}  // namespace ovr
