/*
 * Each frame first aims and fires, then traces the line of sight, so a shot relies on the canSee
 * left by an earlier frame's ray. The trigger callbacks supply and clear the target, and two
 * timestamps in game time gate turning and firing separately.
 */
#include "weapons/TurretController.h"

#include <string_view>

#include "platform/engine.h"
#include "platform/physics.h"

namespace ovr {
namespace {

constexpr std::string_view kEnemyTag = "Enemy";
constexpr std::string_view kFiring = "isFiring";

}  // namespace

void TurretController::onFirstFrame() {
  animT = getComponent<AnimationController>();
  audioS = getComponent<AudioSource>();
  muzzleFlash->setActive(false);
}

void TurretController::onFrame() {
  aimAndFire();
  track();
}

void TurretController::aimAndFire() {
  Object* on = target.get();
  if (!on) {
    muzzleFlash->setActive(false);
    return;
  }
  const float now = engine().time().time;
  if (now >= nextMoveTime) {
    Transform& a = aim->transform();
    a.lookAt(on->transform().position());
    // Keeping only the yaw leaves the head level when the target is higher or lower.
    a.setEulerAngles({0, a.eulerAngles().y, 0});
    Transform& h = head->transform();
    h.setRotation(slerp(h.rotation(), a.rotation(), clamp01(turnSpeed * engine().time().deltaTime)));
  }
  if (now >= nextFireTime && canSee) {
    fire();
  } else {
    muzzleFlash->setActive(false);
    animT->setBool(kFiring, false);
  }
}

void TurretController::fire() {
  Engine& e = engine();
  randomMuzzel = e.random().range(0, static_cast<int>(muzzelPos.size()));
  const float now = e.time().time;
  nextFireTime = now + reloadTime;
  // The head holds still after a shot: with the defaults, a shot at 10 s allows turning from 10.25
  // s and the next shot from 11 s.
  nextMoveTime = now + firePauseTime;
  audioS->playOneShot(fireSound);
  muzzleFlash->setActive(true);
  animT->setBool(kFiring, true);
}

void TurretController::track() {
  // A turret needs a muzzle to trace from.
  if (muzzelPos.empty()) return;
  // Traces from the muzzle picked by the last shot, element 0 before the first.
  const Transform& m = muzzelPos[static_cast<size_t>(randomMuzzel)]->transform();
  RaycastHit hit;
  if (!raycast(engine(), m.position(), m.forward(), range, kAllLayers, hit)) {
    canSee = false;
  } else if (hit.object && hit.object->compareTag(kEnemyTag)) {
    canSee = true;
  }
  // Anything else in the way (a wall) leaves the last answer standing.
}

void TurretController::onTriggerStay(Collider& other) {
  // While a target is held, other enemies in the volume are ignored.
  if (target || !other.object().compareTag(kEnemyTag)) return;
  // A fresh target is met with half a reload of delay, 0.5 s by default.
  nextFireTime = engine().time().time + 0.5f * reloadTime;
  target = &other.object();
}

void TurretController::onTriggerExit(Collider& other) {
  // Another enemy leaving the volume must not clear the held target.
  if (target.get() == &other.object()) target = nullptr;
}

}  // namespace ovr
