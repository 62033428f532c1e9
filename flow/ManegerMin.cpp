#include "flow/ManegerMin.h"

#include "platform/engine.h"

namespace ovr {

void ManegerMin::onFirstFrame() {
  if (AdService* ads = engine().service<AdService>()) ads->initialize([] {});
  interstitial.request(engine());
}

// The scene change is only requested here (it happens at the end of the frame),
// so the advert opens over it and the new scene never waits for the advert.
void ManegerMin::quet() {
  engine().loadScene("Scene");
  interstitial.showIfLoaded();
}

void ManegerMin::Repear() {
  engine().loadScene("Scene3");
  interstitial.showIfLoaded();
}

}  // namespace ovr
