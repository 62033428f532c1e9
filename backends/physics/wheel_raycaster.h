// The rays under a vehicle's wheels: they skip the chassis itself, triggers,
// and layers the chassis does not collide with.
#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "backends/physics/collision_filter.h"
#include "backends/physics/kinematic_sweep.h"

class btCollisionWorld;

namespace ovr::physics {

class WheelRaycaster final : public btVehicleRaycaster {
 public:
  WheelRaycaster(const btCollisionWorld& world, const KinematicSweep& swept, const btCollisionObject& chassis,
                 const LayerMatrix& layers)
      : world_(world), swept_(swept), chassis_(chassis), layers_(layers) {}
  // Returns the body hit (Bullet's vehicle only tests it for null), or null.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  const btCollisionWorld& world_;
  const KinematicSweep& swept_;
  const btCollisionObject& chassis_;
  const LayerMatrix& layers_;
};

}  // namespace ovr::physics
