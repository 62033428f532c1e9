// Keeps an enemy's on-screen health bar over its head: after the cameras have
// moved, the bar's placement is set to where the head shows on the screen.
// The bar sits under a Canvas of the enemy's own, anchored bottom-left. With
// Fill set, the bar shows only once the enemy is hurt: a crowd at full health
// is not a wall of bars.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class HeadBar : public Component {
 public:
  Ref<Object> Head;  // the point over the head
  Ref<UiRect> Bar;
  Ref<Image> Fill;  // optional: the bar's fill, read for whether the enemy is hurt

  void onFirstFrame() override;
  void onAfterFrame() override;

 private:
  Ref<Canvas> canvas_;
};

}  // namespace ovr
