// Main-menu and quit buttons.
#pragma once

#include "platform/component.h"

namespace ovr {

class MiniMian : public Component {
 public:
  void Mian();
  void Quet();
};

}  // namespace ovr
