/*
 * Hides the first level's image once, then hands the buttons and images to applyLevelPage every
 * frame.
 */
#include "flow/ManegerLevelMian.h"

#include "flow/level_page.h"
#include "platform/engine.h"

namespace ovr {

void ManegerLevelMian::onFirstFrame() {
  // Level 1 is always open.
  LevelLmage[0]->object().setActive(false);
}

void ManegerLevelMian::onFrame() { applyLevelPage({1, 9, 1}, Level, LevelLmage, engine().store()); }

}  // namespace ovr
