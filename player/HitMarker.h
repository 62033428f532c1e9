// The hit marker at the middle of the player's screen: shown for a moment
// whenever the enemies lose health or one of them falls, the player's bullets
// being what takes it. A frame in which an enemy arrives starts a new count.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ui.h"

namespace ovr {

class HitMarker : public Component {
 public:
  Ref<Object> Marker;
  float showSeconds = 0.15f;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void count(float& health, int& enemies);
  std::vector<Object*> enemies_;
  float lastHealth_ = 0;
  int lastEnemies_ = 0;
  float shownUntil_ = -1;
};

}  // namespace ovr
