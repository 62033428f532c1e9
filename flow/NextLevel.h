// The completion panel's next-level button: back to the menu, loaded asynchronously without a display.
#pragma once

#include "platform/component.h"

namespace ovr {

class NextLevel : public Component {
 public:
  void NextLevelButten();
};

}  // namespace ovr
