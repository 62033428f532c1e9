// The stores the aircraft carries aloft: each station grows `Loads` stores
// after the first flight from the runway, then no more until the aircraft
// stands (slower than `RearmSpeed`) on the runway, which loads them all again.
// A station is stopped from growing by taking its template away, as a station
// without one never grows a store; the template is given back to rearm.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr::flight {

class Weapon;
class WeaponDropper;

class StoresMagazine : public Component {
 public:
  List<Ref<WeaponDropper>> stations;
  int Loads = 3;  // releases a station has before it must come back to the runway
  Ref<Text> Status;
  Vec2 RunwayX{-15, 15};
  Vec2 RunwayZ{-300, 400};
  float RearmSpeed = 3;  // m/s

  int left = 0;  // releases left to the station with the fewest

  void onFirstFrame() override;
  void onFrame() override;

 private:
  struct Station {
    Ref<Weapon> store;     // the template taken away while it is empty
    bool held = false;     // a store hung under it last frame
    int released = 0;
  };
  void show();
  std::vector<Station> state_;
  int shown_ = -1;
};

}  // namespace ovr::flight
