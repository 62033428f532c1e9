// Shows the enemy group of the level being played, once.
#pragma once

#include "platform/component.h"
#include "platform/list.h"

namespace ovr {

class levelManegerEemey : public Component {
 public:
  List<Ref<Object>> level;

  void onFirstFrame() override;
};

}  // namespace ovr
