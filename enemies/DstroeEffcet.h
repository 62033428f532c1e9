// Removes its object on its first frame.
#pragma once

#include "platform/component.h"

namespace ovr {

class DstroeEffcet : public Component {
 public:
  void onFirstFrame() override;
};

}  // namespace ovr
