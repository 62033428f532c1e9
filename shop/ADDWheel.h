// The garage turntable: shows the car selected in ADDWheel::NextWheel and
// keeps its price in ADDWheel::Paner for the buy button (OpenLeval).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class ADDWheel : public Component {
 public:
  // The car shown, 0 to 9; process-wide, so a second visit opens where the first left.
  static inline int NextWheel = 0;
  // Its price; 0 when free or owned.
  static inline float Paner = 0;

  // The car models, by index.
  List<Ref<Object>> WheelNEW;
  // The selection restored from "Wheel1", as decimal text.
  std::string Buy;

  void onFirstFrame() override;
  void onFrame() override;

  void WHEELNEW0() { ++NextWheel; }
  void WHEELB() { --NextWheel; }
};

}  // namespace ovr
