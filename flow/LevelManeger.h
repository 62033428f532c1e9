// Shows the arrangement of the level being played, every frame, so a level
// won during play gives way to the next one's arrangement on the next frame.
#pragma once

#include "platform/component.h"
#include "platform/list.h"

namespace ovr {

class LevelManeger : public Component {
 public:
  static inline int LevelF = 0;
  static inline int SponActvete = 0;

  List<Ref<Object>> level;

  void onAlive() override;
  void onFrame() override;
};

}  // namespace ovr
