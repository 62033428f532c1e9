// ADDWheel: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class ADDWheel : public Component {
 public:
  static inline int NextWheel = 0;
  static inline float Paner = 0;
};

}  // namespace ovr
