#include "engine/vehicles/vehicles_registry.h"

#include "platform/registry.h"
#include "platform/vehicles.h"
#include "platform/wheels.h"

namespace ovr {

void registerVehicles(Registry& registry) {
  registry.add<WheelCollider>("WheelCollider")
      .field("radius", &WheelCollider::radius, ranges::positive)
      .field("suspensionDistance", &WheelCollider::suspensionDistance, ranges::nonNegative)
      .field("spring", &WheelCollider::spring, ranges::nonNegative)
      .field("damper", &WheelCollider::damper, ranges::nonNegative)
      .field("friction", &WheelCollider::friction, ranges::nonNegative)
      .field("center", &WheelCollider::center, ranges::any)
      .field("motorTorque", &WheelCollider::motorTorque, ranges::any)
      .field("brakeTorque", &WheelCollider::brakeTorque, ranges::nonNegative)
      .field("steerAngle", &WheelCollider::steerAngle, ranges::between(-90, 90))
      .output("rpm", &WheelCollider::rpm)
      .output("isGrounded", &WheelCollider::isGrounded);
  registry.add<CarDrive>("CarDrive")
      .field("maxMotorTorque", &CarDrive::maxMotorTorque, ranges::nonNegative)
      .field("maxBrakeTorque", &CarDrive::maxBrakeTorque, ranges::nonNegative)
      .field("maxHandbrakeTorque", &CarDrive::maxHandbrakeTorque, ranges::nonNegative)
      .field("maxSteerAngle", &CarDrive::maxSteerAngle, ranges::any)
      .field("topSpeed", &CarDrive::topSpeed, ranges::nonNegative);
  registry.add<ArcadeVehicle>("ArcadeVehicle")
      .field("throttleAxis", &ArcadeVehicle::throttleAxis)
      .field("steeringAxis", &ArcadeVehicle::steeringAxis)
      .field("steeringResponse", &ArcadeVehicle::steeringResponse)
      .field("maxSteeringAngle", &ArcadeVehicle::maxSteeringAngle, ranges::any)
      .field("motorTorque", &ArcadeVehicle::motorTorque, ranges::nonNegative)
      .field("brakeTorque", &ArcadeVehicle::brakeTorque, ranges::nonNegative)
      .field("playerCar", &ArcadeVehicle::playerCar);
  registry.add<RaceCheckpoints>("RaceCheckpoints")
      .field("checkpoints", &RaceCheckpoints::checkpoints)
      .field("racerTag", &RaceCheckpoints::racerTag);
}

}  // namespace ovr
