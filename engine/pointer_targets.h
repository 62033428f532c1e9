// What the runner's press, release and click commands need of the user
// interface: the active control whose own or child label reads a text.
#pragma once

#include <string_view>

namespace ovr {

enum class PointerAction { Press, Release, Click };

class PointerTargets {
 public:
  virtual ~PointerTargets() = default;
  // False when no active control shows the text.
  virtual bool pointerOnText(std::string_view text, PointerAction action) = 0;
};

}  // namespace ovr
