#include "weapons/TargetSeekingGun.h"

#include "platform/engine.h"

namespace ovr {

void TargetSeekingGun::onFirstFrame() {
  // The search list's room for a crowd is taken before play.
  candidates_.reserve(kCandidatesAhead);
  engine().repeat(*this, 0, kSearchPeriod, [this] { UpdateTarget(); });
}

void TargetSeekingGun::UpdateTarget() {
  engine().findAllWithTag(enemyTag, candidates_);
  const Vec3 from = transform().position();
  Object* nearest = nullptr;
  float best = 0;
  for (Object* o : candidates_) {
    float d = distance(from, o->transform().position());
    // Strictly nearer: on equal distances the one met first stays.
    if (!nearest || d < best) {
      nearest = o;
      best = d;
    }
  }
  // The range is inclusive, and a search that finds nothing near enough drops the old target.
  target = nearest && best <= seekRange() ? nearest : nullptr;
  // Raw pointers must not outlive the search, as objects may be removed before the next one.
  candidates_.clear();
}

void TargetSeekingGun::onFrame() {
  if (Object* on = target.get()) {
    lockOn(*on);
    if (useLaser) {
      laser(*on);
    } else {
      // The part that turns carries the gun that shoots; the countdown only keeps the rate.
      if (fireCountdown <= 0) fireCountdown = 1 / fireRate;
      fireCountdown -= engine().time().deltaTime;
    }
    return;
  }
  // The enabled check makes the switch-off run once after the target is lost, not every frame.
  if (useLaser && lineRenderer && lineRenderer->enabled()) laserOff();
}

void TargetSeekingGun::lockOn(const Object& on) {
  Transform& part = partToRotate->transform();
  const Vec3 d = on.transform().position() - transform().position();
  const Quat look = Quat::lookRotation(d);
  // Covers a share of the remaining turn: turnSpeed 10 at 0.02 s gives 0.2, and clamp01 stops
  // frames over 0.1 s from overshooting.
  const Vec3 e = slerp(part.rotation(), look, clamp01(turnSpeed * engine().time().deltaTime)).eulerAngles();
  part.setRotation(Quat::euler(e.x, e.y, 0));
}

void TargetSeekingGun::laser(const Object& on) {
  const Vec3 start = firePoint->transform().position();
  const Vec3 end = on.transform().position();
  // The beam shows while a target is held and goes with it.
  lineRenderer->setEnabled(true);
  if (lineRenderer->points.size() != 2) lineRenderer->points.resize(2);
  lineRenderer->points[0] = start;
  lineRenderer->points[1] = end;
  const Vec3 back = (start - end).normalized();
  // Sits one unit from the target's position towards the gun, facing back along the beam.
  impactEffect->transform().setPositionAndRotation(end + back, Quat::lookRotation(back));
  impactEffect->play();
  impactLight->setEnabled(true);
}

void TargetSeekingGun::laserOff() {
  lineRenderer->setEnabled(false);
  impactEffect->stop();
  impactLight->setEnabled(false);
}

}  // namespace ovr
