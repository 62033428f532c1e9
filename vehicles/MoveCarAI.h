// Switches the gunner soldiers' common fire switch on while a marker point is
// at most 17 ahead along the world x axis (a marker on the negative side
// always is), off otherwise.
#pragma once

#include "platform/component.h"
#include "platform/navigation.h"
#include "platform/ref.h"

namespace ovr {

class MoveCarAI : public Component {
 public:
  static constexpr float kFireWithin = 17;

  Ref<Object> DistnionPoint;
  float Renge = 0;
  // Not used.
  Ref<NavAgent> agent;

  void onFrame() override;
};

}  // namespace ovr
