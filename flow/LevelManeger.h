// Shows the arrangement of the level being played, every frame, so a level
// won during play gives way to the next one's arrangement on the next frame.
// As each level begins it tells the navigation which arrangement a win brings
// up, so the walkable mesh for it is baked ahead rather than when the walls
// appear.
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

 private:
  void bakeNextArrangementAhead();

  int aheadFor_ = -1;  // the level index whose next arrangement was last announced
};

}  // namespace ovr
