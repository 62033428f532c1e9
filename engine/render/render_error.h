// Error lines of the render components: "RENDER: Scene/Object: Class: field: what is wrong".
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/engine.h"

namespace ovr {

inline void reportRenderError(const Component& c, std::string_view className, std::string_view field,
                              std::string_view what) {
  std::string text = "RENDER: ";
  text += c.object().path();
  text += ": ";
  text += className;
  text += ": ";
  text += field;
  text += ": ";
  text += what;
  c.engine().log().line(text);
}

}  // namespace ovr
