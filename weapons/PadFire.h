// The fire control of a game controller: while a controller is in use (and the
// on-screen fire button has stepped aside), holding "Fire1" (the right shoulder)
// holds the fire button's state and the mounted gun's trigger, as the button would.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "weapons/GunTrigger.h"

namespace ovr {

class PadFire : public Component {
 public:
  Ref<GunTrigger> Trigger;

  void onFrame() override;

 private:
  bool held_ = false;
};

}  // namespace ovr
