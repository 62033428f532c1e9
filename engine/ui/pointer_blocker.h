// Something drawn over the on-screen controls that takes the pointer from them
// while it is shown (an open full-screen advert). The user interface asks it
// before every new press of the pointer or a touch: while it blocks, the press
// is handed to it and no control gets it, and a release of a press made before
// it opened is no click.
//
//   ui.setPointerBlocker(&adsSystem);  // the blocker outlives the world
#pragma once

#include "platform/math.h"

namespace ovr {

class PointerBlocker {
 public:
  virtual ~PointerBlocker() = default;

  // Whether it covers the controls now.
  virtual bool blocksPointer() const = 0;
  // A press at `position` (pixels, origin bottom-left) on a screen of `screen`, while it blocks.
  virtual void pointerPressed(Vec2 position, Vec2 screen) = 0;
};

}  // namespace ovr
