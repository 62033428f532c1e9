// A pilot for the strike, for QA and scripted test runs: once engaged (a
// runner script's `call FlightPilot.Engage`, with developer settings on) it
// flies the aircraft through its own controls, writing the control surfaces'
// deflections and the throttle every physics step. It takes off, flies at the
// nearest target still standing, lets the stores go where a bomb falling from
// here would land on it, comes round for the next, and with every target down
// (or the stores spent) lands on the runway and stops. It sits on an object
// that comes alive before the aircraft, so its commands are in place before
// the surfaces move. It draws no random numbers: the same scene flies the same.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ovr::flight {

class Airplane;
class StoresMagazine;
class StrikeMission;

class FlightPilot : public Component {
 public:
  Ref<Airplane> plane;
  Ref<StoresMagazine> stores;
  Ref<StrikeMission> mission;
  float cruiseHeight = 120;  // metres over the ground on the way to a target
  float attackHeight = 60;   // metres over the target at the release
  float maxBank = 45;        // degrees
  float approachSpeed = 42;  // m/s on the glide to the runway
  float touchdownZ = 330;    // where the glide meets the runway, flying towards -z
  float glideSlope = 0.06f;  // height lost a metre of the approach
  float hillMargin = 50;     // metres kept over the ground ahead on the way

  enum class Phase { Idle, Attack, Approach, Rollout };
  Phase phase = Phase::Idle;
  int releases = 0;

  void onPhysicsStep() override;
  void onAfterFrame() override;
  void Engage();
  bool engaged() const { return phase != Phase::Idle; }

 private:
  bool pickTarget(Vec3 from, Vec3 velocity, Vec3& at) const;
  void steer(float heading, float pitch, float speed);
  float clearance(Vec3 at, Vec3 velocity, float heading) const;
  float bombRange(Vec3 velocity, float height) const;
  void apply();
  float holdTime_ = 0;
  float pull_ = 0, roll_ = 0, throttle_ = 1;
  float lastBank_ = 0, lastNose_ = 0;
  bool extending_ = false;
  bool lined_ = false;
};

}  // namespace ovr::flight
