// Runs a race of some laps between the player's car and computer rivals:
// the grid in a seeded random order, a start countdown while every car is
// held, the clock, each car's place by how far along the track it is, an
// arrow to the checkpoint due, a car that is stuck or turned over put back at
// its last checkpoint, and the end: a result panel with the time, the place
// and the prize for it paid into the wallet, the records stored.
// The player's laps are the checkpoint manager's (no lap without every
// checkpoint); a rival's laps are its crossings of the start line, the first
// waypoint of the route.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "platform/vehicles.h"
#include "vehicles/CarEngine.h"
#include "vehicles/TrackLine.h"

namespace ovr {

class Rigidbody;

class RaceDirector : public Component {
 public:
  Ref<RaceCheckpoints> race;
  Ref<Object> player;
  List<Ref<CarEngine>> rivals;
  Ref<Object> route;
  // Start places, the first nearest the line; the player and the rivals take them in a seeded random order.
  List<Ref<Object>> grid;
  int laps = 3;
  float countdown = 3;    // seconds of "3", "2", "1" before the start
  float timeLimit = 180;  // seconds after the start; the race is lost when it runs out
  List<float> prizes;     // cash by place, the first for a win; a place past the list pays nothing
  float stuckAfter = 3;   // seconds not moving while driven
  float stuckSpeed = 1.5f;
  float overAfter = 1;    // seconds on its side or roof
  float rivalSpread = 0.06f;  // each rival's top speed differs by up to this share, drawn at the start
  float aimAhead = 9;         // metres along the track a rival's waypoint stays ahead of it

  Ref<Text> countdownText, timeText, placeText, bestText;
  Ref<Object> arrow;
  Ref<Object> hud;  // hidden with the result panel
  Ref<Object> resultPanel;
  Ref<Text> resultTitle, resultTime, resultPlace, resultCash, resultBest;

  // Outputs.
  float raceTime = 0;  // seconds since the start
  int place = 1;
  bool started = false, finished = false, won = false;
  float lastLap = 0, bestLap = 0, bestTime = 0;
  int resets = 0;

  void onFirstFrame() override;
  void onFrame() override;

  // The result panel's buttons.
  void RaceAgain();
  void Mian();

 private:
  struct Racer {
    Object* car = nullptr;
    Rigidbody* body = nullptr;
    CarEngine* engine = nullptr;  // null for the player
    int segment = 0;
    float s = 0;     // along the track
    int crossings = 0;
    float stuckFor = 0, overFor = 0;
    bool done = false;
    float doneAt = 0;
    Vec3 startPos;
    Quat startRot;
  };

  void placeOnGrid();
  void hold(bool held);
  void track(Racer& r);
  float progress(const Racer& r) const;
  void watchForTrouble(Racer& r, float dt);
  void putBack(Racer& r);
  void updatePlaces();
  void updateHud();
  void pointArrow();
  void finish(bool lostOnTime);
  void setText(Ref<Text>& text, const std::string& value);

  TrackLine line_;
  std::vector<Racer> racers_;  // the player first
  std::vector<float> checkpointS_;
  float clock_ = 0;
  float lapStart_ = 0;
  int lapsSeen_ = 0;
  int shownCount_ = -1, shownPlace_ = -1;
  long shownTenths_ = -1;
  int finishers_ = 0;
  bool ready_ = false;
};

}  // namespace ovr
