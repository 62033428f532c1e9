// The menu's line for one mode's best result: "Town best 2:14", or the
// caption and "not won yet" while the store keeps none under the mode's key.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class ModeRecord : public Component {
 public:
  Ref<Text> Line;
  std::string Key;      // the stored key of the mode's best time
  std::string Caption;  // the mode's name on the line

  void onFirstFrame() override;
};

}  // namespace ovr
