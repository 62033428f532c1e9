// The level scene's kill target.
#pragma once

#include "platform/component.h"

namespace ovr {

class coentEnemy : public Component {
 public:
  int coent = 0;

  void onAlive() override;
};

}  // namespace ovr
