#include "flow/LEVELNEXT.h"

#include "platform/engine.h"

namespace ovr {

void LEVELNEXT::onFirstFrame() {
  Level10->setActive(true);
  if (engine().store().hasKey("LevelF10")) namberlevel = 1;
}

void LEVELNEXT::onFrame() {
  // Any other page number leaves the page last shown.
  if (namberlevel == 0) {
    Level10->setActive(true);
    Level20->setActive(false);
  } else if (namberlevel == 1) {
    Level20->setActive(true);
    Level10->setActive(false);
  }
}

}  // namespace ovr
