/*
 * Keeps a copy, so later changes to the object's tag are not reflected.
 */
#include "enemies/Dmon.h"

namespace ovr {

void Dmon::onFirstFrame() { tag = object().tag(); }

}  // namespace ovr
