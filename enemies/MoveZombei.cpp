#include "enemies/MoveZombei.h"

#include <string_view>

#include "enemies/HealthEnemeis.h"
#include "flow/Cash.h"
#include "flow/Scoar.h"
#include "platform/engine.h"

namespace ovr {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kAttackParameter = "ZombeiAttack";
constexpr std::string_view kCashKey = "CashF";

bool isPlayer(const Contact& contact) { return contact.otherObject && contact.otherObject->compareTag(kPlayerTag); }

void setActive(const Ref<Object>& o, bool on) {
  if (Object* p = o.get()) p->setActive(on);
}

}  // namespace

void MoveZombei::onFirstFrame() {
  Agent = getComponent<NavAgent>();
  Anim = getComponent<AnimationController>();
  health_ = getComponent<HealthEnemeis>();
  Damege = true;
}

void MoveZombei::onFrame() {
  PlayEnemy = engine().findWithTag(kPlayerTag);
  // The pause before the chase is counted in frames of running game time.
  if (!engine().time().stopped()) time += 1;
  if (StopDIS == 0 && time > kWaitFrames && Stop == 0 && PlayEnemy) chase();
  if (Stop == kTouching) {
    setActive(EffectAttack, true);
    if (Attack) collider->setColliderEnabled(true);
  }
  // The bar, not the health, is what tells a zombie it is dead.
  HealthEnemeis* h = health_.get();
  if (h && h->HealthImge && h->HealthImge->fillAmount() <= 0) die();
}

void MoveZombei::chase() {
  // A zombie without its agent or animator cannot chase; nothing else is lost.
  NavAgent* agent = Agent.get();
  if (!agent) return;
  agent->setEnabled(true);
  if (AnimationController* anim = Anim.get()) anim->setBool(kAttackParameter, false);
  agent->setDestination(PlayEnemy->transform().position());
}

void MoveZombei::die() {
  // The object is gone at the end of this frame: the kill is counted and paid once.
  if (!Damege) return;
  Scoar::m_Score += 1;
  StopDIS = 2;
  Damege = false;
  if (NavAgent* agent = Agent.get()) agent->setEnabled(false);
  setActive(Bady, false);
  setActive(Bad2y, false);
  setActive(Effect, true);
  Cash::CashF += kKillCash;
  SettingsStore& store = engine().store();
  store.deleteKey(kCashKey);
  store.setFloat(kCashKey, Cash::CashF);
  engine().remove(object());
}

void MoveZombei::onContactBegin(const Contact& contact) {
  if (!isPlayer(contact)) return;
  Stop = kTouching;
  if (AnimationController* anim = Anim.get()) anim->setBool(kAttackParameter, true);
  time = 0;
  if (NavAgent* agent = Agent.get()) agent->setEnabled(false);
}

void MoveZombei::onContactEnd(const Contact& contact) {
  if (isPlayer(contact)) Stop = 0;
}

}  // namespace ovr
