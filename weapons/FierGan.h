// FierGan: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class FierGan : public Component {
 public:
  static inline float m_floatSliderGunFier = 0;
  static inline float ma_floatSliderGunFier = 0;
};

}  // namespace ovr
