/*
 * Runs bound operations on components and puts registered globals back to their starting values.
 */
#include "platform/registry.h"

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
