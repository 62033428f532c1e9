#include "engine/ui/ui_layout.h"

#include "engine/world.h"
#include "platform/transform.h"

namespace ovr {
namespace {

void layoutTree(Object& o, const ScreenRect& parent, float scale, std::vector<UiNode>& out) {
  if (!o.activeInHierarchy()) return;
  const UiRect* placement = enabledComponent<UiRect>(o);
  ScreenRect rect = placement ? placement->resolve(parent, scale) : parent;
  out.push_back({&o, rect, scale});
  for (Transform* child : o.transform().children()) layoutTree(child->object(), rect, scale, out);
}

}  // namespace

bool isRootCanvas(const Canvas& canvas) {
  for (Object* p = canvas.object().parent(); p; p = p->parent())
    if (enabledComponent<Canvas>(*p)) return false;
  return true;
}

void rootCanvases(const World& world, std::vector<Canvas*>& out) {
  world.forEachComponent([&](Component& c) {
    if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && canvas->enabled() && isRootCanvas(*canvas))
      out.push_back(canvas);
    return true;
  });
}

void layoutUi(std::span<Canvas* const> canvases, Vec2 screenSize, std::vector<UiNode>& out) {
  const ScreenRect screen{{0, 0}, screenSize};
  for (Canvas* canvas : canvases) {
    Object& root = canvas->object();
    if (!canvas->enabled() || !root.activeInHierarchy()) continue;
    float scale = canvas->scale(screenSize);
    out.push_back({&root, screen, scale});
    for (Transform* child : root.transform().children()) layoutTree(child->object(), screen, scale, out);
  }
}

const Text* labelOf(const Object& control) {
  if (const Text* own = enabledComponent<Text>(control)) return own;
  for (Transform* child : control.transform().children()) {
    if (!child->object().activeInHierarchy()) continue;
    if (const Text* t = labelOf(child->object())) return t;
  }
  return nullptr;
}

bool showsOwnOrChildText(const Object& control, std::string_view text) {
  if (const Text* own = enabledComponent<Text>(control); own && own->text() == text) return true;
  for (Transform* child : control.transform().children()) {
    const Object& c = child->object();
    if (!c.activeInHierarchy()) continue;
    if (const Text* t = enabledComponent<Text>(c); t && t->text() == text) return true;
  }
  return false;
}

}  // namespace ovr
