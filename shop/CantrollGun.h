// The shop's gun carousel: four guns stepped through with next and back, gun 0
// free, guns 1 to 3 bought once. Showing an owned gun makes it the gun taken
// into the levels.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class CantrollGun : public Component {
 public:
  // The gun shown in the shop, 0 to 3; process-wide.
  static inline int numbreGun = 0;
  // The gun taken into the levels; the level turret reads it.
  static inline int numbreGunChange = 0;

  float sallGun = 0;
  Ref<Text> text;
  // The cash panel, shown when the cash is short.
  Ref<Object> ShowAd;

  void onFirstFrame() override;
  void onFrame() override;

  void NextGun() { ++numbreGun; }
  void NextGun1() { --numbreGun; }
  void sell();
  void Close();
  void ExitPont() {}

 private:
  bool shownOnce_ = false;
  float shownPrice_ = 0;
};

}  // namespace ovr
