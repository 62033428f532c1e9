// Keeps its object facing a target, world up kept up.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr::flight {

class LookAt : public Component {
 public:
  Ref<Object> lookAt;

  void onFrame() override;
};

}  // namespace ovr::flight
