#include "flow/TownMission.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "enemies/GunSwa.h"
#include "enemies/HealthEnemeis.h"
#include "enemies/enemy_gun.h"
#include "enemies/Herth.h"
#include "flow/mode_records.h"
#include "flow/spot_draw.h"
#include "platform/engine.h"

namespace ovr {
namespace {

// Down: gone from the scene, or its health bar empty (what its own behaviour reads as death).
bool isDown(const Ref<Object>& soldier) {
  const Object* o = soldier.get();
  if (!o) return true;
  const HealthEnemeis* h = o->getComponent<HealthEnemeis>();
  return h && h->HealthImge && h->HealthImge->fillAmount() <= 0;
}

}  // namespace

void TownMission::onFirstFrame() {
  total = static_cast<int>(FirstSquad.size() + SecondSquad.size() + NestGunners.size());
  placeAtSpots(engine(), FirstSquad, FirstSpots);
  total += static_cast<int>(ThirdSquad.size());
  for (List<Ref<Object>>* squad : {&SecondSquad, &NestGunners, &ThirdSquad})
    for (Ref<Object>& s : *squad)
      if (Object* o = s.get()) o->setActive(false);
  if (Object* panel = ResultPanel.get()) panel->setActive(false);
  show();
}

void TownMission::onFrame() {
  if (won || lost) return;
  elapsed += engine().time().deltaTime;
  if (Herth::m_Haelth <= 0) {
    lost = true;
    // The defeat panel's own switch takes only the soldier's controls: the nest's and the
    // other views' go too, as nothing is left for them to do.
    hideControls();
    return;
  }
  if (comingIn > 0 && (comingIn -= engine().time().deltaTime) <= 0) arrive();
  const int first = countDown(FirstSquad);
  const int second = countDown(SecondSquad) + countDown(NestGunners);
  const int third = countDown(ThirdSquad);
  const bool secondIn = wave > 2 || (wave == 2 && comingIn <= 0);
  if (wave == 1 && first == static_cast<int>(FirstSquad.size())) callWave(2);
  if (wave == 2 && secondIn && second == static_cast<int>(SecondSquad.size() + NestGunners.size()) &&
      !ThirdSquad.empty())
    callWave(3);
  // Soldiers still on their way are not down, whatever their health bars say.
  down = first + (secondIn ? second : 0) + (wave == 3 && comingIn <= 0 ? third : 0);
  show();
  if (down == total && comingIn <= 0 && wave >= 2) win();
}

float TownMission::pay(int soldiers, float seconds) const {
  const float spare = std::max(0.0f, ParSeconds - seconds);
  return std::round(soldiers * CashPerSoldier + std::floor(spare) * BonusPerSecond);
}

// A soldier who is down lies there a few seconds before he goes: his gun falls silent at once,
// or the player would be shot by a soldier the counter already counts.
int TownMission::countDown(const List<Ref<Object>>& squad) {
  int n = 0;
  for (const Ref<Object>& s : squad) {
    if (!isDown(s)) continue;
    ++n;
    if (Object* o = s.get())
      if (EnemyGun* gun = o->getComponent<EnemyGun>(); gun && gun->enabled()) gun->setEnabled(false);
  }
  return n;
}

// The next wave is on its way: it comes in WaveDelay seconds later.
void TownMission::callWave(int next) {
  wave = next;
  comingIn = std::max(WaveDelay, 0.0f);
  if (comingIn <= 0) arrive();
}

void TownMission::arrive() {
  comingIn = 0;
  List<Ref<Object>>* squads[] = {&SecondSquad, &NestGunners};
  if (wave == 3) squads[0] = &ThirdSquad, squads[1] = nullptr;
  for (List<Ref<Object>>* squad : squads)
    if (squad)
      for (Ref<Object>& s : *squad)
        if (Object* o = s.get()) {
          o->setActive(true);
          if (GunSwa* gun = o->getComponent<GunSwa>()) gun->FierGunOn();
        }
  if (wave == 2) placeAtSpots(engine(), SecondSquad, SecondSpots);
  if (wave == 3) placeAtSpots(engine(), ThirdSquad, ThirdSpots);
  shownWave_ = 0;  // the objective says who is in now
}

void TownMission::win() {
  won = true;
  earned = pay(total, elapsed);
  SettingsStore& store = engine().store();
  payIntoWallet(store, earned);
  const bool best = keepBestTime(store, kBestKey, elapsed);
  hideControls();
  if (Text* t = ResultTime.get()) t->setText("Time " + clockText(elapsed));
  if (Text* t = ResultCash.get()) t->setText("Cash earned " + cashText(earned));
  if (Text* t = ResultBest.get())
    t->setText(best ? std::string("A new best time") : "Best " + clockText(bestTime(store, kBestKey)));
  if (Object* panel = ResultPanel.get()) panel->setActive(true);
  if (Text* t = Objective.get()) t->setText("The town is clear");
}

void TownMission::hideControls() {
  for (Ref<Object>& o : HideOnWin)
    if (Object* obj = o.get()) obj->setActive(false);
}

// Texts change only when what they say does, so a quiet frame writes nothing.
void TownMission::show() {
  const int stage = wave * 2 + (comingIn > 0 ? 0 : 1);
  if (down == shownDown_ && stage == shownWave_) return;
  shownDown_ = down;
  if (Text* c = Counter.get()) c->setText("Soldiers " + std::to_string(down) + "/" + std::to_string(total));
  if (stage == shownWave_) return;
  shownWave_ = stage;
  Text* t = Objective.get();
  if (!t) return;
  if (comingIn > 0)
    t->setText(wave == 2 ? "Alarm! More soldiers are on their way" : "The gate is yours: a patrol is coming");
  else
    t->setText(wave == 1   ? "Shoot every soldier down"
               : wave == 2 ? "Alarm! A gunner holds the gate"
                           : "The last patrol is in the streets");
}

}  // namespace ovr
