// The strike: every ground target destroyed wins it. The counter reads
// "Targets 3/8", a marker sits over each target still standing, and a touch of
// the ground that comes down faster than `MaxSinkRate` or banked past
// `MaxBank` wrecks the aircraft: its blast goes off, its controls go dead and
// the defeat panel offers Try again. With every target down, coming to a stop
// on the runway ends the strike with the landing bonus; the result panel shows
// the time and the cash earned, paid into the wallet and stored, and the best
// time is kept under "FlightBestTime".
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace ovr::flight {

class Airplane;

class StrikeMission : public Component {
 public:
  static constexpr const char* kBestKey = "FlightBestTime";

  Ref<Airplane> plane;
  Ref<Text> Counter;
  Ref<Text> Objective;
  // One per target, placed over it on the screen. Targets that line up in the view would draw
  // their marks over each other: only the nearest of them keeps its mark.
  List<Ref<Image>> Markers;
  // The aim cross and the flight-path mark: a marker that lies over one of them frames that
  // point, and the mark steps aside while it does.
  Ref<Image> Cross;
  Ref<Image> FlightPath;
  List<Ref<Object>> Scattered;     // targets set down at a spot drawn for each run
  List<Ref<Object>> ScatterSpots;  // where they may stand
  Ref<Object> Wreck;         // the aircraft's blast, set off where it hits
  Ref<Object> DefeatPanel;
  Ref<Object> ResultPanel;
  Ref<Text> ResultTime;
  Ref<Text> ResultCash;
  Ref<Text> ResultBest;
  List<Ref<Object>> HideAtEnd;  // the flight controls
  float MaxSinkRate = 6;        // m/s downward at the touch
  float MaxBank = 35;           // degrees of the wings from level at the touch
  Vec2 RunwayX{-15, 15};        // the runway's sides
  Vec2 RunwayZ{-300, 400};      // its ends
  float StopSpeed = 3;          // m/s: slower than this counts as landed
  float CashPerTarget = 300;
  float LandingBonus = 1500;

  int destroyed = 0;
  int total = 0;
  bool wrecked = false;
  bool finished = false;
  float elapsed = 0;
  float earned = 0;

  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const Contact& contact) override;

 private:
  void placeMarkers();
  void finish(bool landed);
  void showCount();
  std::vector<Ref<Object>> targets_;
  struct Seen {
    size_t marker;
    Vec3 screen;  // pixels from the bottom-left, and the depth
  };
  std::vector<Seen> seen_;          // this frame's, nearest first; room taken before play
  std::vector<ScreenRect> placed_;  // the marks shown so far this frame
  std::vector<char> shows_;         // whether each marker shows this frame
  Ref<Camera> camera_;
  int shown_ = -1;
};

}  // namespace ovr::flight
