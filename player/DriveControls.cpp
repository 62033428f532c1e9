#include "player/DriveControls.h"

#include "player/OwnThirdPersonController.h"

namespace ovr {

void DriveControls::onFirstFrame() { apply(); }

void DriveControls::onFrame() {
  const OwnThirdPersonController* c = Controller.get();
  const bool now = c && c->carController.get() != nullptr;
  if (now == driving) return;
  driving = now;
  apply();
}

void DriveControls::apply() {
  for (Ref<Object>& o : OnFoot)
    if (Object* obj = o.get()) obj->setActive(!driving);
  for (Ref<Object>& o : InCar)
    if (Object* obj = o.get()) obj->setActive(driving);
}

}  // namespace ovr
