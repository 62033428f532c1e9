// Dresses a shared arrangement for one level of the twenty: the objects of
// `Shown` appear only in level `Level`, those of `Hidden` stand in every level
// but that one. Level 20 replays level 10's arrangement; this makes it the
// finale (its night, its fires, the boss's arena) and brings each level's own
// boss. Applied once, when the level's scene comes alive.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace ovr {

class LevelDressing : public Component {
 public:
  int Level = 0;  // designer: 1 to 20
  List<Ref<Object>> Shown;
  List<Ref<Object>> Hidden;

  void onFirstFrame() override;

  // Whether the level index (0 to 19) is the dressed level n.
  static bool dresses(int levelIndex, int level) { return levelIndex + 1 == level; }
};

}  // namespace ovr
