// shootEnemy: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class shootEnemy : public Component {
 public:
  static inline bool fiercliack = false;
};

}  // namespace ovr
