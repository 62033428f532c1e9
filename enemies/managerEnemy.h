// A marker the level designer places beside the enemies; it has no behaviour.
#pragma once

#include "platform/component.h"

namespace ovr {

class managerEnemy : public Component {};

}  // namespace ovr
