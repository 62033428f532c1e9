#include "flow/spot_draw.h"

#include <vector>

#include "platform/engine.h"
#include "platform/navigation.h"

namespace ovr {

void placeAtSpots(Engine& engine, List<Ref<Object>>& placed, List<Ref<Object>>& spots) {
  std::vector<Object*> free;
  for (Ref<Object>& s : spots)
    if (Object* o = s.get()) free.push_back(o);
  Random& random = engine.random();
  for (Ref<Object>& p : placed) {
    Object* object = p.get();
    if (!object || free.empty()) continue;
    const int pick = random.range(0, static_cast<int>(free.size()));
    const Transform& spot = free[static_cast<size_t>(pick)]->transform();
    free.erase(free.begin() + pick);
    object->transform().setPosition(spot.position());
    object->transform().setRotation(spot.rotation());
    if (NavAgent* agent = object->getComponent<NavAgent>()) agent->warp(spot.position());
  }
}

}  // namespace ovr
