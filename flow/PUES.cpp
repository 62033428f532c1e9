/*
 * Applies PUSE to the time scale first, then sets PUSE and the pause image from the toggle.
 */
#include "flow/PUES.h"

#include "platform/engine.h"

namespace ovr {

void PUES::onFirstFrame() { Stop = getComponent<Toggle>(); }

void PUES::onFrame() {
  engine().setTimeScale(PUSE ? 0.0f : 1.0f);
  if (Stop->isOn()) {
    Puse->object().setActive(false);
    PUSE = false;
  } else {
    Puse->object().setActive(true);
    PUSE = true;
  }
}

}  // namespace ovr
