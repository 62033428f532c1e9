// Marks objects that the character's shots push aside.
#pragma once

#include "platform/component.h"

namespace ovr {

class Shootable : public Component {};

}  // namespace ovr
