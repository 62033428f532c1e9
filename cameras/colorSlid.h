// A marker that camera scenes carry; it has no behaviour.
#pragma once

#include "platform/component.h"

namespace ovr {

class colorSlid : public Component {
 public:
  float colospeed = 0;
};

}  // namespace ovr
