/*
 * Looks up the tagged camera once, then acts on the counter each frame.
 */
#include "shop/CameraNext.h"

#include "platform/engine.h"

namespace ovr {

void CameraNext::onFirstFrame() {
  // Entry 0 must exist before it is assigned.
  if (Camera.empty()) Camera.resize(1);
  Camera[0] = engine().findWithTag("MainCamera");
}

void CameraNext::onFrame() {
  if (Namber == 0) Camera[0]->setActive(true);
  if (Namber == 2) Namber = 0;
}

}  // namespace ovr
