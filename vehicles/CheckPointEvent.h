// A checkpoint of a race loop: a collider entering its trigger volume is
// passed to the race's checkpoint manager.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/vehicles.h"

namespace ovr {

class CheckPointEvent : public Component {
 public:
  Ref<RaceCheckpoints> cpManager;

  void onTriggerEnter(Collider& other) override { cpManager->enterCheckpoint(object(), other); }
};

}  // namespace ovr
