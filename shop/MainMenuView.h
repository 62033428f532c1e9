// Hides the menu's own content (title, level select, quit) while a shop view
// is open, and shows it again in the main view. Unlike the shop's view switch
// it never hides anything on the first frame, so the level select starts on
// the scene's first frame.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class MainMenuView : public Component {
 public:
  Ref<Toggle> carView;
  Ref<Toggle> upgradeView;
  List<Ref<Object>> menu;

  void onFrame() override;
};

}  // namespace ovr
