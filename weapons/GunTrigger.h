// The trigger of the gun on a mount, pulled by the fire control: while the
// fire button is held the mounted gun's trigger-held flag is raised, so the
// gun heats at its rate and its barrels keep spinning up; letting go lowers
// it. The gun is put on the mount at run time, so the control cannot name it
// in the scene file: this finds whatever gun the mount carries.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class FierGan;

class GunTrigger : public Component {
 public:
  Ref<Object> mount;  // the mount point the gun models are put on

  void pull();
  void letGo();

 private:
  void forEachGun(void (FierGan::*action)());
  std::vector<FierGan*> guns_;  // reused between presses
};

}  // namespace ovr
