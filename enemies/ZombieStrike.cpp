#include "enemies/ZombieStrike.h"

#include <cmath>
#include <string_view>

#include "platform/engine.h"

namespace ovr {
namespace {

constexpr std::string_view kAttackParameter = "ZombeiAttack";

}  // namespace

void ZombieStrike::onFirstFrame() { Volume->setColliderEnabled(false); }

void ZombieStrike::onFrame() {
  const bool attacking = Anim->getBool(kAttackParameter);
  const float now = engine().time().time;
  if (attacking && !attacking_) attackStart_ = now;
  attacking_ = attacking;
  bool on = false;
  if (attacking && period > 0) {
    // Each blow winds up first: the volume is on at the end of its period.
    const float into = std::fmod(now - attackStart_, period);
    on = into >= period - strikeTime;
  }
  if (Volume->enabled() == on) return;
  Volume->setColliderEnabled(on);
  if (on && Sound) Sound->playOneShot();
}

}  // namespace ovr
