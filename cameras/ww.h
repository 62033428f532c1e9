// A marker that camera scenes carry; it has no behaviour.
#pragma once

#include "platform/component.h"

namespace ovr {

class ww : public Component {};

}  // namespace ovr
