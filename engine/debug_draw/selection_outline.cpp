#include "engine/debug_draw/selection_outline.h"

#include "engine/debug_draw/collider_wireframe.h"
#include "platform/physics.h"

namespace ovr {

void SelectionOutline::show(Object* object) {
  object_ = Ref<Object>(object);
  const bool want = object != nullptr;
  if (want == listed_) return;
  listed_ = want;
  if (want) rendering_.addLineLayer(*this);
  else rendering_.removeLineLayer(*this);
}

void SelectionOutline::drawLines(render::Renderer& r) {
  Object* o = object_.get();
  if (!o || !o->activeInHierarchy()) return;
  auto outline = [&](auto& self, Object& at) -> void {
    for (const auto& c : at.components())
      if (auto* collider = dynamic_cast<const Collider*>(c.get()); collider && collider->enabled())
        drawColliderWireframe(r, *collider, kOutline);
    for (Transform* child : at.transform().children())
      if (child->object().activeInHierarchy()) self(self, child->object());
  };
  outline(outline, *o);
  const Transform& t = o->transform();
  const Vec3 p = t.position();
  const Vec3 axes[] = {t.right(), t.up(), t.forward()};
  for (const Vec3& a : axes) r.drawLine(p - a * kCrossHalf, p + a * kCrossHalf, kOutline, 3);
}

}  // namespace ovr
