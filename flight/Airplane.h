// The aircraft: turns the named input axes into commands for its control
// surfaces and engine, releases its stores on "Fire3", and shows speed,
// throttle and g-load as immediate-mode labels.
//
//   "Vertical"   elevator (W/up pushes the nose down)
//   "Horizontal" ailerons (D/right rolls right)
//   "Yaw"        rudder, when the input settings define it
//   "Fire1"      throttle up, "Fire2" throttle down: a full press for a second
//                moves it across the whole range
//   "Fire3"      release every station's store
//
// With the throttle closed the wheels in `brakes` brake with `brakeTorque`
// each, so a landing can stop on the runway.
#pragma once

#include "flight/ControlSurface.h"
#include "flight/Engine.h"
#include "flight/WeaponDropper.h"
#include "platform/component.h"
#include "platform/list.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/wheels.h"

namespace ovr::flight {

class Airplane : public Component {
 public:
  Ref<ControlSurface> elevator;
  Ref<ControlSurface> aileronLeft;
  Ref<ControlSurface> aileronRight;
  Ref<ControlSurface> rudder;
  // Hides Component::engine() inside this class: the engine runtime is Component::engine() here.
  Ref<Engine> engine;
  List<Ref<WeaponDropper>> weapons;
  List<Ref<WheelCollider>> brakes;
  float brakeTorque = 0;  // N*m a wheel
  float throttle = 1;  // 0 to 1
  bool yawDefined = false;

  ovr::Rigidbody* rigidbody() const { return rigidbody_.get(); }
  void setRigidbody(ovr::Rigidbody* body) { rigidbody_ = body; }

  // The load along the aircraft's up axis in g: 1 in level flight.
  float CalculatePitchG() const;
  // Lets every station's store go, with the air's speed at the station.
  void ReleaseStores();

  void onAlive() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void warnMissing(bool present, const char* what);
  void drawReadouts();

  Ref<ovr::Rigidbody> rigidbody_;
};

}  // namespace ovr::flight
