#include "enemies/AmbushAlarm.h"

#include "enemies/shootEnemy.h"
#include "platform/engine.h"

namespace ovr {

void AmbushAlarm::onFrame() {
  const float now = engine().time().time;
  if (!sprung && shootEnemy::fiercliack) {
    sprung = true;
    outAt_ = now + seconds;
    if (Flare) Flare->setActive(true);
  } else if (sprung && Flare && Flare->activeSelf() && now >= outAt_) {
    Flare->setActive(false);
  }
}

}  // namespace ovr
