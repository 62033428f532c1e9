#include "enemies/HealDamege.h"

#include "platform/engine.h"

namespace ovr {

void HealDamege::onTriggerEnter(Collider&) {
  transform().setLocalScale({DownHael, 1, 1});
  // A second touch finds its linked object already gone: nothing more to remove.
  if (Object* body = Bady.get()) engine().remove(*body);
}

}  // namespace ovr
