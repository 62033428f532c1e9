// A marker that camera scenes carry; it has no behaviour.
#pragma once

#include "platform/component.h"

namespace ovr {

class cmaera : public Component {
 public:
  float w = 0;
};

}  // namespace ovr
