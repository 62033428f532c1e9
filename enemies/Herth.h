// Herth: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class Herth : public Component {
 public:
  static inline float m_Haelth = 0;
};

}  // namespace ovr
