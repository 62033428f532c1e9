// The on-screen fire button: its press and release raise and lower the one
// fire-button state that every player gun reads.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class buttenFier : public Component {
 public:
  static inline bool FireButten = false;

  // A per-object copy of the global, for the designer's inspector.
  bool FireButte1n = false;

  void onFrame() override { FireButte1n = FireButten; }
  void fierStar() { FireButten = true; }
  void fierStop() { FireButten = false; }
};

}  // namespace ovr
