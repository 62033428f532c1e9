/*
 * Finds the CharacterAnimation on its own object once, then polls the key every frame.
 */
#include "player/SwitchWeapon.h"

#include "platform/engine.h"

namespace ovr {

void SwitchWeapon::onFirstFrame() { PController = getComponent<CharacterAnimation>(); }

void SwitchWeapon::onFrame() {
  if (engine().input().keyDown(Key::K)) PController->selectWeaponSet("Cube");
}

}  // namespace ovr
