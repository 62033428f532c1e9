// Where a mode's enemies or targets stand at the start of a run: each takes a
// spot of its own, drawn from the designer's candidates with the game's
// seeded random generator, so one seed replays a run and another varies it.
#pragma once

#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class Engine;
class Object;

// Moves every object in `placed` to a spot of `spots` not taken yet (its position and
// rotation), warping a navigation agent with it; once the spots run out the rest stay.
void placeAtSpots(Engine& engine, List<Ref<Object>>& placed, List<Ref<Object>>& spots);

}  // namespace ovr
