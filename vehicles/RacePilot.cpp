#include "vehicles/RacePilot.h"

#include <algorithm>
#include <cmath>

#include "platform/dev_settings.h"
#include "platform/engine.h"
#include "vehicles/CantrollMobeli.h"

namespace ovr {

void RacePilot::onFirstFrame() {
  line_.build(*route);
  line_.project(car->transform().position(), segment_);
}

void RacePilot::Engage() {
  const DeveloperSettings* dev = engine().service<DeveloperSettings>();
  if (!dev || !dev->devKeys) return;
  engaged_ = true;
  engine().log().line("RACE: the pilot drives " + car->object().name());
}

void RacePilot::onPhysicsStep() {
  if (!engaged_ || line_.empty() || !car->isActiveAndEnabled()) return;
  const Transform& t = car->transform();
  const float speed = car->speed();
  const float s = line_.projectNear(t.position(), segment_, 4);
  const Vec3 goal = t.inverseTransformPoint(line_.pointAt(s + lookAhead + 0.5f * std::max(speed, 0.0f)));
  const float heading = std::atan2(goal.x, goal.z) * kRadToDeg;
  // How far the track turns over the stretch ahead sets the speed to hold.
  const Vec3 now = line_.directionAt(s + 5), later = line_.directionAt(s + bendLook);
  const float turn = std::acos(std::clamp(dot(now, later), -1.0f, 1.0f));
  const float share = std::clamp(turn / (kPi / 2), 0.0f, 1.0f);
  const float target = straightSpeed + (bendSpeed - straightSpeed) * share;
  CantrollMobeli::Lift = std::clamp(heading / 25, -1.0f, 1.0f);
  CantrollMobeli::Up = speed < target ? 1.0f : (speed > target + 3 ? -0.6f : 0.0f);
}

}  // namespace ovr
