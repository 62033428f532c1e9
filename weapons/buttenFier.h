// buttenFier: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class buttenFier : public Component {
 public:
  static inline bool FireButten = false;
};

}  // namespace ovr
