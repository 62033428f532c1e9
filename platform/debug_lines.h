// Lines a component adds to the debug drawing (F4, --debug-draw) for the frame
// it is in: a sentry's view cone, what it sees. Reached as
// Engine::service<DebugLines>(); an engine without the debug drawing offers none.
#pragma once

#include "platform/math.h"

namespace ovr {

class DebugLines {
 public:
  virtual ~DebugLines() = default;
  // While off, lines are dropped: ask before working any out.
  virtual bool enabled() const = 0;
  virtual void line(Vec3 from, Vec3 to, Color color) = 0;
};

}  // namespace ovr
