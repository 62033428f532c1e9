// Spawns the chosen player at the spawn point of the level being played.
// The scene brings LevelManeger alive first, so the random slot is drawn.
#pragma once

#include "platform/component.h"
#include "platform/list.h"

namespace ovr {

class playerLevel : public Component {
 public:
  static inline int NumberPlayer = 0;

  List<Ref<Object>> Player;
  List<Ref<Object>> playerPoint;

  void onAlive() override;
};

}  // namespace ovr
