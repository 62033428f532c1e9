// The second page of the level select: levels 11 to 20, unlocked by "LevelF10" to "LevelF19".
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ui.h"

namespace ovr {

class ManegerLevelMian11_20 : public Component {
 public:
  List<Ref<Button>> Level;
  List<Ref<Image>> LevelLmage;

  void onFrame() override;
};

}  // namespace ovr
