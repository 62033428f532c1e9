// The completion panel's stars: when the panel shows, the health left of the
// health the level began with earns one to three stars; the panel shows them
// and the level's best is stored (see level_stars.h). It sits beside the panel
// and learns the level before completion moves the level index on.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class LevelStars : public Component {
 public:
  Ref<Object> Panel;
  Ref<Text> Stars;
  int earned = 0;  // output: the stars of this win, 0 until the panel shows

  void onFirstFrame() override;
  void onFrame() override;

 private:
  int level_ = 0;
  float startHealth_ = 0;
};

}  // namespace ovr
