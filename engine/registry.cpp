#include "platform/registry.h"

#include <cstdio>

namespace ovr {

void Binding::invoke() const {
  // Does nothing when the target is gone or no operation is bound.
  if (Component* c = target.get(); c && operation) operation->invoke(*c, {});
}

void Registry::resetGlobals() const {
  for (const auto& g : globals_) {
    switch (g.kind) {
      case FieldKind::Bool: *static_cast<bool*>(g.address) = std::get<bool>(g.initial); break;
      case FieldKind::Int: *static_cast<int*>(g.address) = std::get<int>(g.initial); break;
      case FieldKind::Float: *static_cast<float*>(g.address) = std::get<float>(g.initial); break;
      case FieldKind::String: *static_cast<std::string*>(g.address) = std::get<std::string>(g.initial); break;
      case FieldKind::ObjectRef:
      // References are cleared, not restored from g.initial. Kinds not listed here keep their
      // current value.
      case FieldKind::ComponentRef: static_cast<RefBase*>(g.address)->reset(); break;
      default: break;
    }
  }
}

}  // namespace ovr

namespace ovr {

std::string FieldRange::describe() const {
  constexpr double kWide = 3.4e38;
  const auto n = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return std::string(text);
  };
  const bool bottomless = lo <= -kWide, topless = hi >= kWide;
  if (nonZero) return "any number but 0";
  if (bottomless && topless) return "any number";
  if (topless) return (loOpen ? "above " : "at least ") + n(lo);
  if (bottomless) return "at most " + n(hi);
  return (loOpen ? "above " + n(lo) + " up to " : n(lo) + " to ") + n(hi);
}

}  // namespace ovr
