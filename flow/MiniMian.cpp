/*
 * Two button handlers: one requests the menu scene, one quits.
 */
#include "flow/MiniMian.h"

#include "platform/engine.h"

namespace ovr {

void MiniMian::Mian() { engine().loadScene("Scene"); }
void MiniMian::Quet() { engine().quit(); }

}  // namespace ovr
