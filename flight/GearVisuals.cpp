/*
 * Spawns the wheel models once, on the first frame, and then copies each wheel's world pose to its
 * model every frame. Pairs are stored only for wheels that are set and models that spawned, so
 * positions in wheelMap_ need not match those in wheels.
 */
#include "flight/GearVisuals.h"

#include "platform/engine.h"

namespace ovr::flight {

void GearVisuals::onAlive() { wheelMap_.clear(); }

void GearVisuals::onFirstFrame() {
  const Object* prefab = wheelVisualizerPrefab.get();
  if (!prefab) return;
  wheelMap_.reserve(wheels.size());
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelCollider* wheel = wheels[i].get();
    if (!wheel) continue;
    if (Object* model = engine().spawn(*prefab, &wheel->object())) wheelMap_.emplace_back(model, wheel);
  }
}

void GearVisuals::onFrame() {
  for (auto& [model, wheel] : wheelMap_) {
    Object* m = model.get();
    const WheelCollider* w = wheel.get();
    // Either side of a pair may have been removed since the first frame.
    if (!m || !w) continue;
    Vec3 position;
    Quat rotation;
    w->getWorldPose(position, rotation);
    m->transform().setPositionAndRotation(position, rotation);
  }
}

}  // namespace ovr::flight
