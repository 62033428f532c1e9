/*
 * Acts only on changes of the held state; when the controller drops out of use while held, that
 * counts as a release.
 */
#include "weapons/PadFire.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "weapons/buttenFier.h"

namespace ovr {

void PadFire::onFrame() {
  const Input& in = engine().input();
  const bool held = in.controllerInUse() && in.button("Fire1");
  if (held == held_) return;
  held_ = held;
  buttenFier::FireButten = held;
  if (held) Trigger->pull();
  else Trigger->letGo();
}

}  // namespace ovr
