// The defeat panel's offer: while the wallet can pay for the cheapest next
// upgrade step, a button offers the shop, and one tap takes the player to the
// menu with the upgrade panels open (ShopArrival opens them there).
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class SettingsStore;

class ShopOffer : public Component {
 public:
  // Raised by the offer, lowered by the menu's ShopArrival once it has opened the shop.
  static inline bool OpenShop = false;

  Ref<Object> Offer;  // the offer's button, shown only while it can be taken
  Ref<Text> Label;
  float price = 0;  // output: the cheapest next step, 0 when every step is bought

  void onLoaded() override;
  void onFrame() override;
  void takeOffer();

 private:
  float shownPrice_ = -1;
  static constexpr size_t kLabelRoom = 64;
};

// The cheapest step not yet bought of the three upgrade tracks, as the shop
// prices it; 0 when all are bought.
float cheapestUpgradeStep(const SettingsStore& store);

}  // namespace ovr
