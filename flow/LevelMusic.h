// The level scene's music: the last level plays a track of its own; every
// other level keeps the scene's clip.
#pragma once

#include <string>

#include "platform/component.h"

namespace ovr {

class LevelMusic : public Component {
 public:
  std::string finalClip = "music_final";
  int finalLevel = 20;  // counted from 1, as the level buttons read

  void onAlive() override;
};

}  // namespace ovr
