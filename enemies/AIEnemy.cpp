#include "enemies/AIEnemy.h"

#include <vector>

#include "enemies/HealthEnemeis.h"
#include "enemies/shootEnemy.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ovr {
namespace {

constexpr std::string_view kPlayerTag = "Player";

void setBool(AnimationController* anim, std::string_view name, bool value) {
  if (anim) anim->setBool(name, value);
}

}  // namespace

void AIEnemy::onFirstFrame() {
  agent = getComponent<NavAgent>();
  Anim = object().getComponentInChildren<AnimationController>();
  body_ = getComponent<Rigidbody>();
  health_ = getComponent<HealthEnemeis>();
  std::vector<Object*> players;
  engine().findAllWithTag(kPlayerTag, players);
  Enemys.assign(players.begin(), players.end());
  if (!players.empty()) DistnionPoint = players.front();
}

void AIEnemy::onFrame() {
  // Without a player at its first frame a soldier has no target for its whole life.
  if (DistnionPoint) chase();
  if (!barEmpty()) return;
  AnimationController* anim = Anim.get();
  setBool(anim, "Die", true);
  setBool(anim, "run", false);
  setBool(anim, "Fier", false);
  shootEnemy::fiercliack = false;
  // A second request never moves the first one later: it goes 4 s after the bar first emptied.
  engine().remove(object(), kRemovalDelay);
}

void AIEnemy::chase() {
  const Vec3 target = DistnionPoint->transform().position();
  NavAgent& a = *agent;
  a.setDestination(target);
  const Quat look = Quat::lookRotation(target - transform().position(), Vec3::up());
  AnimationController* anim = Anim.get();
  if (a.remainingDistance() <= a.stoppingDistance) {
    const float dt = engine().time().deltaTime;
    transform().rotateTowards(look, kTurnRate * dt * dt);
    setBool(anim, "Fier", true);
    shootEnemy::fiercliack = true;
  } else {
    setBool(anim, "run", true);
    setBool(anim, "Fier", false);
    shootEnemy::fiercliack = false;
  }
}

bool AIEnemy::barEmpty() const {
  const HealthEnemeis* h = health_.get();
  return h && h->HealthImge && h->HealthImge->fillAmount() <= 0;
}

}  // namespace ovr
