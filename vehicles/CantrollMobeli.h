// CantrollMobeli: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class CantrollMobeli : public Component {
 public:
  static inline float Up = 0;
  static inline float Lift = 0;
};

}  // namespace ovr
