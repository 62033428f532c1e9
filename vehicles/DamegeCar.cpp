/*
 * Polls the health bar's fill and reapplies the whole wrecked state on every frame that finds it
 * empty.
 */
#include "vehicles/DamegeCar.h"

#include "platform/engine.h"

namespace ovr {

void DamegeCar::onFrame() {
  if (Destroy->HealthImge->fillAmount() > 0) return;
  Trir->setActive(false);
  Trirest->setActive(false);
  FierDamege->setActive(true);
  Color->setColor(Black);
  Engine& e = engine();
  // With time 0.5 and a start at 10.0, the next start waits for a frame later than 10.5.
  if (e.time().time > tiemEnd + time) {
    AudoiDamege->play();
    tiemEnd = e.time().time;
  }
  e.remove(object(), kRemovedAfter);
}

}  // namespace ovr
