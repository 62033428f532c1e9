// Lifetime of a short-lived object: removed Destroy seconds after its first physics step.
#pragma once

#include "platform/component.h"

namespace ovr {

class Dameg : public Component {
 public:
  float Destroy = 0;

  void onPhysicsStep() override;
};

}  // namespace ovr
