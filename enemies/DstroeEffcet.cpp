/*
 * Passes no delay to remove, unlike the timed lifetimes of Destro and Dameg.
 */
#include "enemies/DstroeEffcet.h"

#include "platform/engine.h"

namespace ovr {

void DstroeEffcet::onFirstFrame() { engine().remove(object()); }

}  // namespace ovr
