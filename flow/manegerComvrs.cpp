/*
 * Records the active scene's name, then in Scene3 alone switches on eight objects.
 */
#include "flow/manegerComvrs.h"

#include "platform/engine.h"

namespace ovr {

void manegerComvrs::onAlive() {
  sceneManager = engine().activeSceneName();
  if (sceneManager != "Scene3") return;
  for (size_t i = 0; i < 8; ++i) InScene[i]->setActive(true);
  engine().log().line("You kwon in scene");
}

}  // namespace ovr
