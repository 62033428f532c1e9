/*
 * Ties the wheel and vehicle components to their names in the Registry: settings as fields,
 * measured wheel values as outputs.
 */
#include "engine/vehicles/vehicles_registry.h"

#include "platform/registry.h"
#include "platform/vehicles.h"
#include "platform/wheels.h"

namespace ovr {

void registerVehicles(Registry& registry) {
  // motorTorque, brakeTorque and steerAngle are fields, but CarDrive::move and ArcadeVehicle
  // overwrite them on the wheels they drive, so set values last only on other wheels. The outputs
  // read 0 and false while no wheel system is bound.
  registry.add<WheelCollider>("WheelCollider")
      .field("radius", &WheelCollider::radius)
      .field("suspensionDistance", &WheelCollider::suspensionDistance)
      .field("spring", &WheelCollider::spring)
      .field("damper", &WheelCollider::damper)
      .field("friction", &WheelCollider::friction)
      .field("center", &WheelCollider::center)
      .field("motorTorque", &WheelCollider::motorTorque)
      .field("brakeTorque", &WheelCollider::brakeTorque)
      .field("steerAngle", &WheelCollider::steerAngle)
      .output("rpm", &WheelCollider::rpm)
      .output("isGrounded", &WheelCollider::isGrounded);
  // Limits only; the commands they scale come in through move().
  registry.add<CarDrive>("CarDrive")
      .field("maxMotorTorque", &CarDrive::maxMotorTorque)
      .field("maxBrakeTorque", &CarDrive::maxBrakeTorque)
      .field("maxHandbrakeTorque", &CarDrive::maxHandbrakeTorque)
      .field("maxSteerAngle", &CarDrive::maxSteerAngle)
      .field("topSpeed", &CarDrive::topSpeed);
  // steeringResponse may be left without keys, which gives linear steering.
  registry.add<ArcadeVehicle>("ArcadeVehicle")
      .field("throttleAxis", &ArcadeVehicle::throttleAxis)
      .field("steeringAxis", &ArcadeVehicle::steeringAxis)
      .field("steeringResponse", &ArcadeVehicle::steeringResponse)
      .field("maxSteeringAngle", &ArcadeVehicle::maxSteeringAngle)
      .field("motorTorque", &ArcadeVehicle::motorTorque)
      .field("brakeTorque", &ArcadeVehicle::brakeTorque)
      .field("playerCar", &ArcadeVehicle::playerCar);
  // The list order is the course: checkpoints count in this order, and passing the last adds a
  // lap. Progress and lap count are not registered.
  registry.add<RaceCheckpoints>("RaceCheckpoints")
      .field("checkpoints", &RaceCheckpoints::checkpoints)
      .field("racerTag", &RaceCheckpoints::racerTag);
}

}  // namespace ovr
