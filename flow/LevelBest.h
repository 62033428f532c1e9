// A level button's best result on the level select: the stars stored for its
// level, read again every frame like the rest of the select (see level_stars.h).
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace ovr {

class LevelBest : public Component {
 public:
  int Level = 0;  // designer: 1 to 20
  Ref<Text> Stars;

  void onFrame() override;

 private:
  int shown_ = -1;  // the stored value last read out
};

}  // namespace ovr
