/*
 * Refreshes the second page's buttons and images from the store every frame.
 */
#include "flow/ManegerLevelMian11_20.h"

#include "flow/level_page.h"
#include "platform/engine.h"

namespace ovr {

void ManegerLevelMian11_20::onFrame() { applyLevelPage({10, 10, 0}, Level, LevelLmage, engine().store()); }

}  // namespace ovr
