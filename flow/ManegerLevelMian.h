// The first page of the level select: levels 1 to 10, unlocked by "LevelF1" to "LevelF9".
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ui.h"

namespace ovr {

class ManegerLevelMian : public Component {
 public:
  List<Ref<Button>> Level;
  List<Ref<Image>> LevelLmage;

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
