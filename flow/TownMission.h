// Clear the town: the first squad holds the streets; when it is down the
// alarm sounds and, after a pause to catch breath, brings the second, whose
// guns are on from the start, with a gunner in the gate's nest. When those two
// are down a last patrol comes into the streets after another pause. Every
// soldier of a wave is placed at one of its wave's spots, picked with the
// game's seeded random generator, so a second run meets them elsewhere. The objective line and the counter ("Soldiers 2/5")
// follow the fight; when every soldier is down the result panel shows the
// time and the cash earned, which is paid into the wallet and stored, and the
// best time is kept under "TownBestTime". A player shot down ends the run
// (the defeat panel of the player's health) and is paid nothing.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class TownMission : public Component {
 public:
  static constexpr const char* kBestKey = "TownBestTime";

  List<Ref<Object>> FirstSquad;
  List<Ref<Object>> SecondSquad;
  List<Ref<Object>> NestGunners;  // come with the second squad and keep their places
  List<Ref<Object>> FirstSpots;   // where the first squad may stand at the start
  List<Ref<Object>> SecondSpots;  // where the second squad may come in
  List<Ref<Object>> ThirdSquad;   // the last patrol, once the gate is taken
  List<Ref<Object>> ThirdSpots;   // where the last patrol may come in
  float WaveDelay = 15;           // seconds between a wave down and the next coming in
  Ref<Text> Objective;
  Ref<Text> Counter;
  Ref<Object> ResultPanel;
  Ref<Text> ResultTime;
  Ref<Text> ResultCash;
  Ref<Text> ResultBest;
  List<Ref<Object>> HideOnWin;  // the controls, which have nothing left to do at the end, won or lost
  float CashPerSoldier = 200;
  float ParSeconds = 240;     // a win before this pays a bonus for every second to spare
  float BonusPerSecond = 5;

  int wave = 1;        // the wave in the streets, or the one on its way
  float comingIn = 0;  // seconds until the wave on its way arrives; 0 once it is in
  int down = 0;
  int total = 0;
  bool won = false;
  bool lost = false;
  float elapsed = 0;
  float earned = 0;

  void onFirstFrame() override;
  void onFrame() override;

  // The cash a win after `seconds` pays with `soldiers` down.
  float pay(int soldiers, float seconds) const;

 private:
  int countDown(const List<Ref<Object>>& squad);
  void callWave(int next);
  void arrive();
  void win();
  void hideControls();
  void show();
  int shownDown_ = -1;
  int shownWave_ = 0;
};

}  // namespace ovr
