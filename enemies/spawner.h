// A one-shot grid spawner: on its first frame it fills an x by y by z grid,
// `span` apart, with copies of one template, as children of its object.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class spawner : public Component {
 public:
  Ref<Object> Prefab;
  int x = 0, y = 0, z = 0;  // copies along each axis
  float span = 0;           // spacing between neighbours

  void onFirstFrame() override;
};

}  // namespace ovr
