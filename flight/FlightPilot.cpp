#include "flight/FlightPilot.h"

#include <algorithm>
#include <cmath>

#include "flight/Airplane.h"
#include "flight/StoresMagazine.h"
#include "flight/StrikeMission.h"
#include "platform/dev_settings.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace ovr::flight {
namespace {

float wrapDegrees(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

float headingTo(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * kRadToDeg; }

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The pilot's steps in the log with the game time, so a run can be read back as a flight.
void logAt(ovr::Engine& e, const std::string& what) {
  e.log().line("FLIGHT: " + what + " at " + std::to_string(static_cast<int>(e.time().time)) + " s");
}

}  // namespace

void FlightPilot::Engage() {
  const DeveloperSettings* dev = engine().service<DeveloperSettings>();
  if (!dev || !dev->devKeys || !plane) return;
  phase = Phase::Attack;
  engine().log().line("FLIGHT: the pilot flies " + plane->object().name());
}

// The nearest target ahead on the track, so a pass down the convoy takes one after another;
// with none ahead, the nearest of all, to come round for.
bool FlightPilot::pickTarget(Vec3 from, Vec3 velocity, Vec3& at) const {
  const float track = std::atan2(velocity.x, velocity.z) * kRadToDeg;
  float best = 1e30f, bestAhead = 1e30f;
  Vec3 ahead{};
  engine().forEachWithTag("GroundTarget", [&](Object& o) {
    if (o.removalPending()) return true;
    const Vec3 p = o.transform().position();
    const float d = flatDistance(from, p);
    if (d < best) best = d, at = p;
    if (d < bestAhead && std::fabs(wrapDegrees(headingTo(from, p) - track)) < 30) bestAhead = d, ahead = p;
    return true;
  });
  if (bestAhead < 1e30f) at = ahead;
  return best < 1e30f;
}

// The height to hold so the hills pass well below: on the track ahead, on the way to `heading`
// (degrees) and, in a wide turn, out to the side it swings, a turn at full bank being some
// 900 m across.
float FlightPilot::clearance(Vec3 at, Vec3 velocity, float heading) const {
  const Vec3 flat = Vec3{velocity.x, 0, velocity.z} * (1 / std::max(std::hypot(velocity.x, velocity.z), 1.0f));
  const Vec3 turn{std::sin(heading * kDegToRad), 0, std::cos(heading * kDegToRad)};
  // Only a wide turn swings out: on a target ahead the side would look at hills it never nears.
  const float off = wrapDegrees(heading - std::atan2(flat.x, flat.z) * kRadToDeg);
  const Vec3 swing = std::fabs(off) < 45 ? flat : Vec3{flat.z, 0, -flat.x} * (off >= 0 ? 1.0f : -1.0f);
  float ground = 0;
  for (const Vec3& way : {flat, turn, swing})
    for (float ahead : {120.0f, 300.0f, 600.0f, 900.0f}) {
      RaycastHit hit;
      const Vec3 from = at + way * ahead;
      if (raycast(engine(), {from.x, 600, from.z}, Vec3{0, -1, 0}, 700, ~0u, hit)) ground = std::max(ground, hit.point.y);
    }
  return ground + hillMargin;
}

// How far ahead of the station a bomb let go now comes down, falling `height`.
float FlightPilot::bombRange(Vec3 velocity, float height) const {
  const float g = -worldGravity(engine()).y;
  const float vy = velocity.y - WeaponDropper::kEjectSpeed;
  const float fall = (vy + std::sqrt(std::max(vy * vy + 2 * g * height, 0.0f))) / g;
  return std::hypot(velocity.x, velocity.z) * fall;
}

// Banks towards `heading`, holds the path `pitch` degrees above level and the
// speed with the throttle: the stick and throttle a pilot would use.
void FlightPilot::steer(float heading, float pitch, float speed) {
  Airplane& a = *plane;
  const Rigidbody* body = a.rigidbody();
  const Transform& t = a.transform();
  const Vec3 v = body->velocity();
  const float dt = engine().time().fixedDeltaTime;
  const Vec3 right = t.right(), up = t.up(), fwd = t.forward();
  const float bank = std::atan2(-right.y, up.y) * kRadToDeg;
  const float nose = std::asin(std::clamp(fwd.y, -1.0f, 1.0f)) * kRadToDeg;
  const float path = std::asin(std::clamp(v.y / std::max(v.length(), 1.0f), -1.0f, 1.0f)) * kRadToDeg;
  const float bankRate = (bank - lastBank_) / dt, noseRate = (nose - lastNose_) / dt;
  lastBank_ = bank, lastNose_ = nose;

  // The track over the ground, not the nose: the aircraft slips a little sideways.
  const float turn = wrapDegrees(heading - std::atan2(v.x, v.z) * kRadToDeg);
  const float wantBank = std::clamp(turn * 4, -maxBank, maxBank);
  const float roll = std::clamp(0.04f * (wantBank - bank) - 0.015f * bankRate, -1.0f, 1.0f);
  // A banked wing lifts less upwards: pull more the steeper the bank.
  const float pull = std::clamp(0.08f * (pitch - path) - 0.04f * noseRate +
                                    0.25f * (1 - std::cos(bank * kDegToRad)), -1.0f, 1.0f);
  pull_ = pull, roll_ = roll;
  throttle_ = std::clamp(0.5f + 0.1f * (speed - v.length()), 0.0f, 1.0f);
  apply();
}

void FlightPilot::apply() {
  Airplane& a = *plane;
  if (ControlSurface* s = a.elevator.get()) s->Deflection(pull_);
  if (ControlSurface* s = a.aileronLeft.get()) s->Deflection(-roll_);
  if (ControlSurface* s = a.aileronRight.get()) s->Deflection(roll_);
  a.throttle = throttle_;
  if (Engine* e = a.engine.get()) e->throttle = throttle_;
}

// The aircraft reads the sticks in its frame: the pilot's hands go back on the
// controls after it, so the steps of the next frame fly on the pilot's commands.
void FlightPilot::onAfterFrame() {
  if (phase == Phase::Idle || !plane || !plane->isActiveAndEnabled()) return;
  const StrikeMission* m = mission.get();
  if (m && (m->finished || m->wrecked)) return;
  apply();
}

void FlightPilot::onPhysicsStep() {
  if (phase == Phase::Idle || !plane || !plane->isActiveAndEnabled() || !plane->rigidbody()) return;
  const StrikeMission* m = mission.get();
  if (m && (m->finished || m->wrecked)) return;
  const float dt = engine().time().fixedDeltaTime;
  holdTime_ -= dt;
  const Vec3 at = plane->transform().position();
  const Vec3 v = plane->rigidbody()->velocity();
  const float speed = v.length();
  const bool allDown = m && m->destroyed >= m->total;
  const bool spent = stores && stores->left <= 0;

  if (phase == Phase::Rollout) {
    steer(180, 0, 0);
    throttle_ = 0;
    apply();
    // Stopped, rearmed and a target still standing: off again.
    if (speed < 1 && !allDown && !spent) {
      phase = Phase::Attack, extending_ = false;
      logAt(engine(), "rearmed, off again");
    }
    return;
  }
  if (phase == Phase::Attack && (allDown || spent)) {
    phase = Phase::Approach, lined_ = false;
    logAt(engine(), "back to the runway");
  }

  if (phase == Phase::Approach) {
    const Vec3 gate{0, 0, touchdownZ + 1400};
    if (!lined_) {
      const float toGate = headingTo(at, gate);
      steer(toGate, std::clamp((std::max(100.0f, clearance(at, v, toGate)) - at.y) * 0.1f, -6.0f, 8.0f), 60);
      lined_ = flatDistance(at, gate) < 150;
      return;
    }
    const float wantHeight = std::max(glideSlope * (at.z - touchdownZ), 0.0f) + 1.25f;
    const float glide = -std::atan(glideSlope) * kRadToDeg;
    const float pitch = at.y < 6 ? -1.0f : std::clamp(glide + (wantHeight - at.y) * 0.3f, -8.0f, 4.0f);
    steer(headingTo(at, {0, 0, at.z - 400}), pitch, at.y < 4 ? 0 : approachSpeed);
    if (at.y < 1.8f && std::fabs(at.x) < 15) {
      phase = Phase::Rollout;
      logAt(engine(), "down on the runway");
    }
    return;
  }

  Vec3 target{};
  if (!pickTarget(at, v, target)) return;
  const float distance = flatDistance(at, target);
  const float off = wrapDegrees(headingTo(at, target) - std::atan2(v.x, v.z) * kRadToDeg);
  // Too near to turn onto it: run on until there is room to come round.
  if (!extending_ && distance < 700 && std::fabs(off) > 60) extending_ = true;
  if (extending_ && distance > 1000) extending_ = false;
  const float heading = extending_ ? std::atan2(v.x, v.z) * kRadToDeg : headingTo(at, target);
  const float height =
      std::max(distance > 1600 ? cruiseHeight + target.y : attackHeight + target.y, clearance(at, v, heading));
  steer(heading, std::clamp((height - at.y) * 0.1f, -8.0f, 10.0f), 65);

  // Let go where the fall ends on the target, if it lies on the track.
  const Vec3 flat = Vec3{v.x, 0, v.z} * (1 / std::max(std::hypot(v.x, v.z), 1.0f));
  const Vec3 to{target.x - at.x, 0, target.z - at.z};
  const float along = dot(to, flat), across = std::fabs(to.x * flat.z - to.z * flat.x);
  const float range = bombRange(v, at.y - target.y);
  if (!extending_ && holdTime_ <= 0 && across < 4 && along > 0 && along < range + 2 && along > range - 20) {
    plane->ReleaseStores();
    ++releases;
    holdTime_ = 4.2f;  // the stations reload in 4 s
    logAt(engine(), "release " + std::to_string(releases));
  }
}

}  // namespace ovr::flight
