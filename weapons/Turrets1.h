// Turrets1: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class Turrets1 : public Component {
 public:
  static inline Ref<Object> m_somkFier{};
};

}  // namespace ovr
