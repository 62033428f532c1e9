// The soldier's own rifle: while its trigger is held it fires one round every
// `Interval` seconds along the ray through the middle of its sight's view. A
// round that meets a soldier takes `Damage` from that soldier's health, which
// its own behaviour then reads as it always does (the bar, the death). A round
// that meets a crate or barrel (`Shootable`) pushes it, with `PushForce`;
// where the character's controller already pushes them, the scene sets 0.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace ovr {

class FixedButton;

class TownRifle : public Component {
 public:
  Ref<FixedButton> Trigger;
  Ref<Camera> Sight;  // none: the main camera
  float Damage = 5;
  float Interval = 0.3f;  // seconds between two rounds while the trigger is held
  float Range = 250;      // units
  float PushForce = 0;
  int Layers = -1;  // layer mask of what a round can meet (the shooter's own layer left out)
  int Rounds = 0;   // rounds fired since the scene began
  int Hits = 0;     // rounds that wounded a soldier

  void onFrame() override;
  // One round now, whatever the trigger (the runner's `call`, a tap on a fire button).
  void fire();

 private:
  float wait_ = 0;
};

}  // namespace ovr
