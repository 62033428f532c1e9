#include "flow/TownMission.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "enemies/GunSwa.h"
#include "enemies/HealthEnemeis.h"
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
  for (List<Ref<Object>>* squad : {&SecondSquad, &NestGunners})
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
    return;
  }
  const int first = countDown(FirstSquad);
  if (wave == 1 && first == static_cast<int>(FirstSquad.size())) soundAlarm();
  down = first + (wave == 2 ? countDown(SecondSquad) + countDown(NestGunners) : 0);
  show();
  if (wave == 2 && down == total) win();
}

float TownMission::pay(int soldiers, float seconds) const {
  const float spare = std::max(0.0f, ParSeconds - seconds);
  return std::round(soldiers * CashPerSoldier + std::floor(spare) * BonusPerSecond);
}

int TownMission::countDown(const List<Ref<Object>>& squad) const {
  int n = 0;
  for (const Ref<Object>& s : squad) n += isDown(s) ? 1 : 0;
  return n;
}

void TownMission::soundAlarm() {
  wave = 2;
  for (List<Ref<Object>>* squad : {&SecondSquad, &NestGunners})
    for (Ref<Object>& s : *squad)
      if (Object* o = s.get()) {
        o->setActive(true);
        if (GunSwa* gun = o->getComponent<GunSwa>()) gun->FierGunOn();
      }
  placeAtSpots(engine(), SecondSquad, SecondSpots);
}

void TownMission::win() {
  won = true;
  earned = pay(total, elapsed);
  SettingsStore& store = engine().store();
  payIntoWallet(store, earned);
  const bool best = keepBestTime(store, kBestKey, elapsed);
  for (Ref<Object>& o : HideOnWin)
    if (Object* obj = o.get()) obj->setActive(false);
  if (Text* t = ResultTime.get()) t->setText("Time " + clockText(elapsed));
  if (Text* t = ResultCash.get()) t->setText("Cash earned " + cashText(earned));
  if (Text* t = ResultBest.get())
    t->setText(best ? std::string("A new best time") : "Best " + clockText(bestTime(store, kBestKey)));
  if (Object* panel = ResultPanel.get()) panel->setActive(true);
  if (Text* t = Objective.get()) t->setText("The town is clear");
}

// Texts change only when what they say does, so a quiet frame writes nothing.
void TownMission::show() {
  if (down == shownDown_ && wave == shownWave_) return;
  shownDown_ = down;
  if (Text* c = Counter.get()) c->setText("Soldiers " + std::to_string(down) + "/" + std::to_string(total));
  if (wave == shownWave_) return;
  shownWave_ = wave;
  if (Text* t = Objective.get())
    t->setText(wave == 1 ? "Shoot every soldier down"
                         : "Alarm! A gunner holds the gate");
}

}  // namespace ovr
