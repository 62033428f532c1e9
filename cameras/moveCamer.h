// moveCamer: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class moveCamer : public Component {
 public:
  static inline float currentX = 0;
};

}  // namespace ovr
