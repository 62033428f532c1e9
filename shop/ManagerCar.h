// The shop's car carousel: four cars on the turntable, car 0 free, cars 1 to 3
// bought once. The car shown last that is owned (or free) is the car the
// levels spawn the player as.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class ManagerCar : public Component {
 public:
  int NumberCarSell = 0;
  int NumberCar = 0;
  int sallCar = 0;
  // The car models on the turntable, by index.
  List<Ref<Object>> car;
  Ref<Text> text;
  // The cash panel, shown when the cash is short.
  Ref<Object> Ads;

  void onFrame() override;

  void nextCar() { ++NumberCarSell; }
  void BackCar1() { --NumberCarSell; }
  void sell();

 private:
  void showOnly(int index);
  bool shownOnce_ = false;
  int shownPrice_ = 0;
};

}  // namespace ovr
