// Every handle a component's registered fields hold: object and component
// references, alone or in lists, and the targets of its bindings. One walk
// for the copier, which points a copy's handles at its own objects, and for
// the reload, which looks for what still reaches a replaced template.
#pragma once

#include "platform/component.h"
#include "platform/registry.h"

namespace ovr {

template <class F>
void forEachReference(Component& c, F&& visit) {
  for (const FieldInfo& f : c.classInfo()->fields) {
    if (f.kind != FieldKind::ObjectRef && f.kind != FieldKind::ComponentRef && f.kind != FieldKind::Binding) continue;
    void* at = f.address(c);
    auto one = [&](void* p) {
      if (f.kind == FieldKind::Binding)
        visit(static_cast<Binding*>(p)->target);
      else
        visit(*static_cast<RefBase*>(p));
    };
    if (f.isList) {
      for (size_t i = 0, n = f.listSize(at); i < n; ++i) one(f.listElement(at, i));
    } else {
      one(at);
    }
  }
}

}  // namespace ovr
