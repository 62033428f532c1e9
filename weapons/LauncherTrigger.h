// The hold control of a launcher: the launchers spawn a shot every frame for
// as long as their object is on, so the control switches that object on while
// it is held and off when it is let go.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace ovr {

class LauncherTrigger : public Component {
 public:
  Ref<Object> launcher;

  void pull() { launcher->setActive(true); }
  void letGo() { launcher->setActive(false); }
};

}  // namespace ovr
