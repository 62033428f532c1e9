// A rocket launcher: spawns one rocket every frame; the rocket flies by its
// own components.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class Rooket : public Component {
 public:
  float speed = 0;
  Ref<Object> Roket;
  // Element 0 gives the spawn position, element 1 the spawn rotation.
  List<Ref<Object>> poitFier;

  void onFrame() override;
};

}  // namespace ovr
