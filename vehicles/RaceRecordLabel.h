// The menu's line of the race's best result, read from the stored records once
// when it comes on screen: "Race best: 1st in 2:05.3".
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class RaceRecordLabel : public Component {
 public:
  Ref<Text> text;

  void onFirstFrame() override;
};

}  // namespace ovr
