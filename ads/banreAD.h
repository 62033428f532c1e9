// banreAD: every frame, asks its keeper to make sure the keeper's banner exists.
#pragma once

#include "ads/ADbanrScript.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class banreAD : public Component {
 public:
  void onFrame() override;

  Ref<ovr::ADbanrScript> ADbanrScript;  // designer-set: the keeper to poke
};

}  // namespace ovr
