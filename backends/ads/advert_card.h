// The open full-screen advert as a scene object ("AdvertCard", tag "Advert"),
// so the runner can reach the card's controls: `call AdvertCard.Close` is the
// close control, `call AdvertCard.Tap` a tap on the advert itself. The object
// survives scene changes and goes when the card closes.
#pragma once

#include "platform/component.h"

namespace ovr {

class Registry;
class SimulatedAdService;

class AdvertCard : public Component {
 public:
  void Close();
  void Tap();

  SimulatedAdService* service = nullptr;
};

void registerAdvertCard(Registry& registry);

}  // namespace ovr
