// A driver for the player's race car, for QA and scripted test runs: once
// engaged (a runner script's `call RacePilot.Engage`, with developer settings
// on) it writes the stick's relay values every physics step, steering at a
// point down the track's middle line and easing off before the bends. It sits
// on an object that comes alive before the car, so its values are in place
// before the car reads them.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/vehicles.h"
#include "vehicles/TrackLine.h"

namespace ovr {

class RacePilot : public Component {
 public:
  Ref<ArcadeVehicle> car;
  Ref<Object> route;
  float lookAhead = 10;     // metres, plus half a second of travel
  float straightSpeed = 40; // m/s
  float bendSpeed = 16;     // m/s where the track turns by a quarter turn within `bendLook`
  float bendLook = 45;      // metres

  void onFirstFrame() override;
  void onPhysicsStep() override;
  void Engage();
  bool engaged() const { return engaged_; }

 private:
  TrackLine line_;
  int segment_ = 0;
  bool engaged_ = false;
};

}  // namespace ovr
