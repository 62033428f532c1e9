// Sets the starting health of the level's enemies on its first frame, which
// the scene places before the enemies' own first frames.
#pragma once

#include "platform/component.h"

namespace ovr {

class haethEnemeyLevel : public Component {
 public:
  static inline float m_heathEnemy = 0;

  float heathEnemy = 0;

  void onFirstFrame() override;
};

}  // namespace ovr
