// Keeps its object at the position of the first active object with a tag (the
// player, by default), so a level's marker can stand for a player who is
// spawned only when the level starts. It keeps still while there is none.
#pragma once

#include <string>

#include "platform/component.h"

namespace ovr {

class FollowTagged : public Component {
 public:
  std::string Tag = "Player";

  void onFrame() override;
};

}  // namespace ovr
