/*
 * Creates the whole grid within one call, or nothing when a count is 0 or less.
 */
#include "enemies/spawner.h"

#include "platform/engine.h"

namespace ovr {

void spawner::onFirstFrame() {
  if (x <= 0 || y <= 0 || z <= 0) return;
  const Object& prefab = *Prefab;
  // With x = 3 and span 2 the copies stand at 0, 2 and 4 along that axis.
  for (int i = 0; i < x; ++i)
    for (int j = 0; j < y; ++j)
      for (int k = 0; k < z; ++k)
        engine().spawn(prefab, Vec3{span * i, span * j, span * k}, Quat::identity(), &object());
}

}  // namespace ovr
