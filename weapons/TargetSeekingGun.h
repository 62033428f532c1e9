// What the two target-seeking guns share: twice a second the nearest object
// with the enemy tag within range becomes the target, and every frame a part
// of the gun turns smoothly onto it (never rolling); in laser mode a beam runs
// from the fire point to the target. The guns differ only in their range.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace ovr {

class TargetSeekingGun : public Component {
 public:
  static constexpr float kSearchPeriod = 0.5f;

  Ref<Object> RotetFer;
  float de = 0;
  Ref<Object> bulletPrefab;
  float fireRate = 1;  // shots per second
  bool useLaser = false;
  int damageOverTime = 30;
  float slowAmount = 0.5f;
  Ref<LineRenderer> lineRenderer;
  Ref<ParticleEffect> impactEffect;
  Ref<Light> impactLight;
  std::string enemyTag = "Enemy";
  Ref<Object> partToRotate;
  float turnSpeed = 10;
  Ref<Object> firePoint;

  void onFirstFrame() override;
  void onFrame() override;
  void UpdateTarget();
  Object* currentTarget() const { return target.get(); }

 protected:
  virtual float seekRange() const = 0;

 private:
  void lockOn(const Object& on);
  void laser(const Object& on);
  void laserOff();

  Ref<Object> target;
  float fireCountdown = 0;
  static constexpr size_t kCandidatesAhead = 1024;
  std::vector<Object*> candidates_;
};

}  // namespace ovr
