// The key K selects the character's weapon set "Cube".
#pragma once

#include "platform/animation.h"
#include "platform/component.h"

namespace ovr {

class SwitchWeapon : public Component {
 public:
  void onFirstFrame() override;
  void onFrame() override;

 private:
  Ref<CharacterAnimation> PController;
};

}  // namespace ovr
