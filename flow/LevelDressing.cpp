#include "flow/LevelDressing.h"

#include "flow/LevelManeger.h"

namespace ovr {

void LevelDressing::onFirstFrame() {
  const bool mine = dresses(LevelManeger::LevelF, Level);
  for (Ref<Object>& o : Shown)
    if (o) o->setActive(mine);
  for (Ref<Object>& o : Hidden)
    if (o) o->setActive(!mine);
}

}  // namespace ovr
