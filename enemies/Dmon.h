// An inert marker: remembers its object's tag on the first frame.
#pragma once

#include <string>

#include "platform/component.h"

namespace ovr {

class Dmon : public Component {
 public:
  float Dwon = -90;
  std::string tag;

  void onFirstFrame() override;
};

}  // namespace ovr
