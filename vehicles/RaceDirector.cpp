#include "vehicles/RaceDirector.h"

#include <algorithm>
#include <cmath>

#include "flow/Cash.h"
#include "platform/engine.h"
#include "platform/number_format.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/wheels.h"
#include "vehicles/race_record.h"

namespace ovr {
namespace {

// Brake torque that holds a car on the grid through the countdown.
constexpr float kGridBrake = 100000;
// How far past a checkpoint a car is put back, clear of the gate's trigger.
constexpr float kPutBackPast = 5;
// Segments either side of a car's last one searched for where it is now.
constexpr int kSearchWindow = 4;

Quat facing(Vec3 direction) { return Quat::euler(0, std::atan2(direction.x, direction.z) * kRadToDeg, 0); }

// The player's car after the finish: it rolls to a stop rather than standing as a wall.
constexpr float kRollOutBrake = 1500;

void setBrakes(Object& car, float brake) {
  std::vector<WheelCollider*> wheels;
  car.getComponentsInChildren<WheelCollider>(wheels);
  for (WheelCollider* w : wheels) {
    w->motorTorque = 0;
    w->brakeTorque = brake;
  }
}

}  // namespace

void RaceDirector::setText(Ref<Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

void RaceDirector::onFirstFrame() {
  line_.build(*route);
  racers_.clear();
  Racer me;
  me.car = player.get();
  racers_.push_back(me);
  for (Ref<CarEngine>& rival : rivals) {
    Racer r;
    r.car = &rival->object();
    r.engine = rival.get();
    racers_.push_back(r);
  }
  for (Racer& r : racers_) r.body = r.car->getComponent<Rigidbody>();
  checkpointS_.clear();
  for (const Ref<Object>& cp : race->checkpoints) {
    int segment = 0;
    checkpointS_.push_back(line_.project(cp->transform().position(), segment));
  }
  placeOnGrid();
  hold(true);
  const RaceRecord record = loadRaceRecord(engine().store(), engine().log());
  bestLap = record.bestLap;
  bestTime = record.bestTime;
  setText(bestText, "Best lap " + (bestLap > 0 ? raceClock(bestLap) : std::string("-")));
  if (resultPanel) resultPanel->setActive(false);
  ready_ = true;
}

void RaceDirector::placeOnGrid() {
  // The start order is drawn from the shared generator: each run's seed lines the cars up anew.
  Random& random = engine().random();
  std::vector<int> slot(racers_.size());
  for (size_t i = 0; i < slot.size(); ++i) slot[i] = static_cast<int>(i);
  for (size_t i = slot.size(); i > 1; --i) std::swap(slot[i - 1], slot[static_cast<size_t>(random.range(0, static_cast<int>(i)))]);
  for (size_t i = 0; i < racers_.size(); ++i) {
    Racer& r = racers_[i];
    if (slot[i] < static_cast<int>(grid.size())) {
      const Transform& at = grid[static_cast<size_t>(slot[i])]->transform();
      r.startPos = at.position();
      r.startRot = at.rotation();
      if (r.body) r.body->teleport(r.startPos, r.startRot);
      r.car->transform().setPositionAndRotation(r.startPos, r.startRot);
    } else {
      r.startPos = r.car->transform().position();
      r.startRot = r.car->transform().rotation();
    }
    if (r.engine) r.engine->maxSpeed *= 1 + random.range(-rivalSpread, rivalSpread);
    r.s = line_.project(r.startPos, r.segment);
  }
}

void RaceDirector::hold(bool held) {
  for (Racer& r : racers_) {
    if (r.engine)
      r.engine->setEnabled(!held);
    else if (auto* drive = r.car->getComponent<ArcadeVehicle>())
      drive->setEnabled(!held);
    setBrakes(*r.car, held ? kGridBrake : 0);
  }
}

void RaceDirector::track(Racer& r) {
  const float before = r.s, length = line_.length();
  r.s = line_.projectNear(r.car->transform().position(), r.segment, kSearchWindow);
  // Over the start line forward, or back over it.
  if (before > 0.75f * length && r.s < 0.25f * length) ++r.crossings;
  if (before < 0.25f * length && r.s > 0.75f * length) --r.crossings;
  // A rival aims a little way down the track from where it is, so a waypoint
  // it passed wide is not chased back round.
  if (r.engine) r.engine->currectNode = line_.waypointAfter(r.s + aimAhead);
}

float RaceDirector::progress(const Racer& r) const {
  const float length = line_.length();
  if (r.engine) return static_cast<float>(r.crossings) * length + r.s;
  float s = r.s;
  // Just over the line (its gate counted before the middle line wraps), or back behind it.
  if (s > 0.5f * length && race->nextCheckpoint() == 0) s -= length;
  return static_cast<float>(race->laps()) * length + s;
}

void RaceDirector::watchForTrouble(Racer& r, float dt) {
  if (r.done) return;
  r.overFor = r.car->transform().up().y < 0.5f ? r.overFor + dt : 0;
  bool driven = true;
  if (!r.engine)
    if (auto* drive = r.car->getComponent<ArcadeVehicle>()) driven = std::abs(drive->throttle()) > 0.1f;
  const float speed = r.body ? r.body->velocity().length() : stuckSpeed;
  r.stuckFor = driven && speed < stuckSpeed ? r.stuckFor + dt : 0;
  if (r.overFor >= overAfter || r.stuckFor >= stuckAfter) putBack(r);
}

void RaceDirector::putBack(Racer& r) {
  r.overFor = r.stuckFor = 0;
  ++resets;
  const int count = static_cast<int>(checkpointS_.size());
  Vec3 pos = r.startPos;
  Quat rot = r.startRot;
  int last = -1;
  if (!r.engine) {
    last = race->nextCheckpoint() - 1;
    if (last < 0 && race->laps() > 0) last = count - 1;
  } else {
    // The checkpoint it passed last: the furthest one behind it, round the loop.
    float behind = line_.length() * 2;
    for (int i = 0; i < count; ++i) {
      float gap = r.s - checkpointS_[static_cast<size_t>(i)];
      if (gap < 0) gap += line_.length();
      if (gap < behind) behind = gap, last = i;
    }
  }
  if (last >= 0 && last < count) {
    const float s = checkpointS_[static_cast<size_t>(last)] + kPutBackPast;
    pos = line_.pointAt(s) + Vec3{0, 0.3f, 0};
    rot = facing(line_.directionAt(s));
  }
  if (r.body) {
    r.body->teleport(pos, rot);
    r.body->setVelocity({});
    r.body->setAngularVelocity({});
  }
  r.car->transform().setPositionAndRotation(pos, rot);
  const float before = r.s;
  r.s = line_.project(pos, r.segment);
  // Put back over the start line: it was crossed there, not now.
  if (before < 0.25f * line_.length() && r.s > 0.75f * line_.length()) --r.crossings;
  if (before > 0.75f * line_.length() && r.s < 0.25f * line_.length()) ++r.crossings;
  engine().log().line("RACE: " + r.car->name() + " put back at " +
                      (last >= 0 && last < count ? race->checkpoints[static_cast<size_t>(last)]->name() : "the start"));
}

void RaceDirector::updatePlaces() {
  if (finished) return;
  const float mine = progress(racers_[0]);
  int ahead = 0;
  for (size_t i = 1; i < racers_.size(); ++i)
    if (racers_[i].done || progress(racers_[i]) > mine) ++ahead;
  place = 1 + ahead;
}

void RaceDirector::onFrame() {
  if (!ready_) return;
  const float dt = engine().time().deltaTime;
  clock_ += dt;
  if (!started) {
    const float left = countdown - clock_;
    if (left > 0) {
      const int count = static_cast<int>(std::ceil(left));
      if (count != shownCount_) setText(countdownText, std::to_string(count));
      shownCount_ = count;
    } else {
      started = true;
      hold(false);
      clock_ = 0;
      setText(countdownText, "Go!");
    }
  } else if (countdownText && countdownText->object().activeSelf() && clock_ > 1) {
    countdownText->object().setActive(false);
  }
  // The rivals drive on after the player's race is over, still round the track.
  if (started)
    for (Racer& r : racers_) track(r);
  if (started && !finished) {
    raceTime += dt;
    for (Racer& r : racers_) watchForTrouble(r, dt);
    if (race->laps() > lapsSeen_) {
      lapsSeen_ = race->laps();
      lastLap = raceTime - lapStart_;
      lapStart_ = raceTime;
      if (bestLap <= 0 || lastLap < bestLap) {
        bestLap = lastLap;
        engine().store().setFloat(race_keys::kBestLap, bestLap);
        setText(bestText, "Best lap " + raceClock(bestLap));
      }
    }
    for (size_t i = 1; i < racers_.size(); ++i) {
      Racer& r = racers_[i];
      if (!r.done && r.crossings >= laps) {
        r.done = true;
        r.doneAt = raceTime;
        ++finishers_;
      }
    }
    updatePlaces();
    if (race->laps() >= laps)
      finish(false);
    else if (finishers_ >= static_cast<int>(racers_.size()) - 1)
      finish(false);  // every rival is home: the player can only be last
    else if (raceTime >= timeLimit)
      finish(true);
  }
  if (started && !finished) {
    const long tenths = static_cast<long>(std::floor((raceTime - lapStart_) * 10));
    if (tenths != shownTenths_) setText(timeText, raceClock(raceTime - lapStart_));
    shownTenths_ = tenths;
  }
  if (place != shownPlace_) setText(placeText, placeName(place) + " / " + std::to_string(racers_.size()));
  shownPlace_ = place;
  pointArrow();
}

void RaceDirector::pointArrow() {
  if (!arrow) return;
  if (finished || race->checkpoints.empty()) {
    arrow->setActive(false);
    return;
  }
  const Vec3 car = player->transform().position();
  const size_t due = static_cast<size_t>(race->nextCheckpoint()) % race->checkpoints.size();
  Vec3 to = race->checkpoints[due]->transform().position() - car;
  to.y = 0;
  arrow->transform().setPositionAndRotation(car + Vec3{0, 2.6f, 0}, to.sqrLength() > 0 ? facing(to) : Quat::identity());
}

void RaceDirector::finish(bool lostOnTime) {
  finished = true;
  Racer& me = racers_[0];
  me.done = true;
  me.doneAt = raceTime;
  const bool completed = race->laps() >= laps;
  const int field = static_cast<int>(racers_.size());
  place = lostOnTime ? place : (completed ? 1 + finishers_ : field);
  won = !lostOnTime && place < field;
  // The player's car stops where it is; the rivals drive on.
  if (auto* drive = me.car->getComponent<ArcadeVehicle>()) drive->setEnabled(false);
  setBrakes(*me.car, kRollOutBrake);

  const float prize = won && place - 1 < static_cast<int>(prizes.size()) ? prizes[static_cast<size_t>(place - 1)] : 0;
  if (prize > 0) {
    // The wallet as stored: this scene shows no wallet to have read it, and a
    // prize added to a stale amount would overwrite cash already saved.
    if (engine().store().hasKey("CashF")) Cash::CashF = engine().store().getFloat("CashF");
    Cash::CashF += prize;
    engine().store().setFloat("CashF", Cash::CashF);
  }
  SettingsStore& store = engine().store();
  bool newBest = false;
  if (completed && (bestTime <= 0 || raceTime < bestTime)) {
    bestTime = raceTime;
    store.setFloat(race_keys::kBestTime, bestTime);
    newBest = true;
  }
  if (!lostOnTime) {
    const RaceRecord record = loadRaceRecord(store, engine().log());
    if (record.bestPlace == 0 || place < record.bestPlace) store.setInt(race_keys::kBestPlace, place);
  }

  const std::string title = lostOnTime ? "Time is up: race lost"
                            : !won      ? "Last place: race lost"
                            : place == 1 ? "You win!"
                                         : placeName(place) + " place";
  setText(resultTitle, title);
  setText(resultTime, completed ? "Time " + raceClock(raceTime) : "Not finished");
  setText(resultPlace, "Place " + placeName(place) + " / " + std::to_string(field));
  setText(resultCash, "Cash +$" + formatNumber(prize));
  setText(resultBest, std::string(newBest ? "New best! " : "") + "Best time " +
                          (bestTime > 0 ? raceClock(bestTime) : "-") + "  Best lap " +
                          (bestLap > 0 ? raceClock(bestLap) : "-"));
  if (hud) hud->setActive(false);
  if (arrow) arrow->setActive(false);
  if (resultPanel) resultPanel->setActive(true);
  engine().log().line("RACE: " + title + ", " + placeName(place) + " / " + std::to_string(field) + " in " +
                      raceClock(raceTime) + ", paid " + formatNumber(prize));
}

void RaceDirector::RaceAgain() { engine().loadScene("Race"); }
void RaceDirector::Mian() { engine().loadScene("Scene"); }

}  // namespace ovr
