// Alternates two weapon objects: each press of GunNext shows the other one.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class NextWapen : public Component {
 public:
  List<Ref<Object>> Gun;
  int Namber = 0;

  void onFrame() override;

  void GunNext() { ++Namber; }
};

}  // namespace ovr
