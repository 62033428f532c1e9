// The engine's wheel system: joins the WheelColliders under each Rigidbody
// into one vehicle of the physics world and hands their torques and steering
// to it right before every backend step (a hook of the physics system, so the
// wheels see the car where the step's poses put it).
//
// A car's vehicle is made again whenever one of its wheels comes or goes, or
// its body or collider does; until its body is in the physics world it has none.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/physics/physics_types.h"
#include "engine/physics/physics_system.h"
#include "engine/system.h"
#include "platform/wheels.h"

namespace ovr {

class Rigidbody;

class WheelSystem final : public EngineSystem, public WheelLink, public PhysicsStepHook {
 public:
  WheelSystem(PhysicsSystem& physics, DebugLog& log);
  ~WheelSystem() override;
  WheelSystem(const WheelSystem&) = delete;
  WheelSystem& operator=(const WheelSystem&) = delete;

  // EngineSystem
  void componentAlive(Component& c) override;
  void componentRemoved(Component& c) override;

  // PhysicsStepHook
  void beforeBackendStep(float dt) override;

  // WheelLink
  float rpm(const WheelCollider& wheel) const override;
  bool isGrounded(const WheelCollider& wheel) const override;
  void worldPose(const WheelCollider& wheel, Vec3& position, Quat& rotation) const override;

 private:
  struct Wheel {
    WheelCollider* wheel = nullptr;  // none: a free slot
    Rigidbody* body = nullptr;       // the car it belongs to; none while it has none
    physics::VehicleId vehicle;      // the car's vehicle, once it has one
    int index = -1;                  // in that vehicle
  };
  struct Car {
    Rigidbody* body = nullptr;
    physics::VehicleId vehicle;
    std::vector<uint32_t> wheels;  // wheel slots, in the order they came alive
    bool rebuild = true;
  };

  Car* carOf(const Rigidbody* body);
  void build(Car& car);
  void push(const Car& car);
  // The wheel's record while it is on a live vehicle.
  const Wheel* onVehicle(const WheelCollider& wheel) const;

  PhysicsSystem& physics_;
  DebugLog& log_;
  std::vector<Wheel> wheels_;
  std::vector<uint32_t> freeWheels_;
  std::vector<Car> cars_;
  // Room for the cars of a level's next arrangement, taken before play: the
  // frame that brings them alive (a level's last kill) allocates nothing here.
  static constexpr size_t kWheelsAhead = 256, kCarsAhead = 64, kWheelsPerCar = 8;
  std::vector<std::vector<uint32_t>> spareWheelLists_;  // each with room for a car's wheels
};

}  // namespace ovr
