// What the shop says about the car or gun on the turntable: its own card (name
// and figures, one card object an entry) and a badge that reads "In use" for the
// entry the levels take, "Owned" for one bought but not chosen. The price and Buy
// stay as the carousel has them: the badge over the card says there is nothing to pay.
// Under a gun's figures: its heat a second of fire and how long it fires before it
// is too hot, from the rate the guns take (the heat upgrade's, else the built-in one).
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "shop/CantrollGun.h"
#include "shop/ManagerCar.h"

namespace ovr {

class ShopCard : public Component {
 public:
  Ref<ManagerCar> Cars;    // the car carousel read, or
  Ref<CantrollGun> Guns;   // the gun carousel read
  List<Ref<Object>> Card;  // an entry's name and figures, by entry
  Ref<Text> Badge;
  // The guns' heat while firing, with the heat upgrade bought so far (guns only; may be unset).
  Ref<Text> Heat;

  void onFrame() override;

 private:
  int shown_ = -1;
  int badge_ = -1;  // 0 none, 1 owned, 2 in use
  float heat_ = -1;
};

}  // namespace ovr
