// ADinstetionScript: placed in scenes, does nothing.
#pragma once

#include "platform/component.h"

namespace ovr {

class ADinstetionScript : public Component {};

}  // namespace ovr
