#include "flight/hud_placement.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/ui.h"

namespace ovr::flight {
namespace {

const Canvas* canvasAbove(const Object& o) {
  const Canvas* found = nullptr;
  for (const Object* p = &o; p; p = p->parent())
    if (const Canvas* c = p->getComponent<Canvas>()) found = c;
  return found;
}

}  // namespace

void placeOnScreen(Image& marker, Vec3 screen, const ovr::Engine& engine) {
  UiRect* rect = marker.getComponent<UiRect>();
  if (!rect) return;
  const ScreenShape shape = engine.input().screenShape();
  const Canvas* canvas = canvasAbove(marker.object());
  // The density bounds the canvas's scale, so the size alone would put the marks off their points.
  const float scale = canvas ? canvas->scale(shape) : 1.0f;
  const Vec2 origin = canvas ? canvas->rootRect(shape).min : Vec2{};
  rect->setAnchors({0, 0}, {0, 0});
  rect->setPosition((Vec2{screen.x, screen.y} - origin) / (scale > 0 ? scale : 1.0f));
}

ScreenRect boxOnScreen(const Image& marker, Vec3 screen, const ovr::Engine& engine) {
  const UiRect* rect = marker.getComponent<UiRect>();
  const Canvas* canvas = canvasAbove(marker.object());
  const float scale = canvas ? canvas->scale(engine.input().screenShape()) : 1.0f;
  const Vec2 size = rect ? rect->size() * scale : Vec2{};
  const Vec2 pivot = rect ? rect->pivot() : Vec2{0.5f, 0.5f};
  const Vec2 min{screen.x - size.x * pivot.x, screen.y - size.y * pivot.y};
  ScreenRect box{min, min + size};
  // Its strokes (a wing, a tail) may reach past its own rectangle: they count too.
  const Vec2 centre{screen.x, screen.y};
  for (const Transform* child : marker.object().transform().children()) {
    const UiRect* r = child->object().getComponent<UiRect>();
    if (!r) continue;
    const Vec2 half = r->size() * (0.5f * scale), at = centre + r->position() * scale;
    box.min = {std::min(box.min.x, at.x - half.x), std::min(box.min.y, at.y - half.y)};
    box.max = {std::max(box.max.x, at.x + half.x), std::max(box.max.y, at.y + half.y)};
  }
  return box;
}

}  // namespace ovr::flight
