#include "enemies/FollowTagged.h"

#include "platform/engine.h"

namespace ovr {

void FollowTagged::onFrame() {
  if (Object* followed = engine().findWithTag(Tag)) transform().setPosition(followed->transform().position());
}

}  // namespace ovr
