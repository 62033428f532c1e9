#include "engine/ui/ui_layout.h"

#include <algorithm>

#include "engine/world.h"
#include "platform/player_settings.h"
#include "platform/transform.h"

namespace ovr {
namespace {

struct LayoutFrame {
  ScreenRect screen;  // the whole screen, for shades that ignore the safe area
  float scale = 1;
  bool portrait = false;
  bool low = false;  // the canvas is short (Canvas::shortBelow)
  LayoutOptions options;
  ScreenRect inside;         // the canvas's safe area
  const std::string* kind;   // the canvas's layout kind
};

// The object's own placement inside `parent`: its portrait one while the canvas is portrait,
// its short one while the canvas is short.
ScreenRect placed(const Object& o, const ScreenRect& parent, const LayoutFrame& f) {
  if (f.portrait)
    if (const PortraitRect* p = enabledComponent<PortraitRect>(o)) return p->resolve(parent, f.scale);
  const UiRect* placement = enabledComponent<UiRect>(o);
  const ShortRect* low = f.low ? enabledComponent<ShortRect>(o) : nullptr;
  if (!placement) return low ? low->resolve(parent, f.scale) : parent;
  const RectPlacement& where = low ? static_cast<const RectPlacement&>(*low) : *placement;
  const bool mirrored = f.options.leftHanded && placement->mirrorForLeftHand();
  const ScreenRect r = where.resolve(placement->ignoreSafeArea() ? f.screen : parent, f.scale, mirrored);
  if (placement->layoutKey().empty() || f.kind->empty() || !f.options.settings) return r;
  const ControlPlacement* p = f.options.settings->placement(*f.kind, placement->layoutKey());
  return p ? placedByPlayer(r, *p, f.scale, mirrored, f.inside) : r;
}

void layoutTree(Object& o, const ScreenRect& rect, const LayoutFrame& f, std::vector<UiNode>& out,
                const ScreenRect* toggleRect);

// The toggle's box is at most this many reference pixels across, and this far from the left edge.
constexpr float kToggleBoxSide = 28;
constexpr float kToggleBoxPadding = 6;

// The result points at the caller's `rect`, so it must not outlive it; the recursion uses it only
// while that rectangle is on the stack.
const ScreenRect* boxedToggle(const Object& o, const ScreenRect& rect) {
  const Toggle* t = enabledComponent<Toggle>(o);
  return t && t->showsBox() ? &rect : nullptr;
}

// Leaves the same gap right of the box as there is left of it. A 200 by 40 toggle at scale 1 has
// its box from 6 to 34, so text room starts at 40. A rectangle wholly on one side of that edge is
// returned unchanged.
ScreenRect roomBeside(const ScreenRect& rect, const ScreenRect* toggleRect, float scale) {
  if (!toggleRect) return rect;
  const ScreenRect box = toggleBox(*toggleRect, scale);
  const float left = box.max.x + (box.min.x - toggleRect->min.x);
  if (rect.min.x >= left || rect.max.x <= left) return rect;
  return {{left, rect.min.y}, rect.max};
}

void layoutChildren(Object& o, const ScreenRect& rect, const LayoutFrame& f, std::vector<UiNode>& out) {
  const ScreenRect* toggleRect = boxedToggle(o, rect);
  const auto& children = o.transform().children();
  const GridLayout* grid = enabledComponent<GridLayout>(o);
  const int cells = static_cast<int>(children.size());
  for (int i = 0; i < cells; ++i) {
    Object& child = children[static_cast<size_t>(i)]->object();
    if (!child.activeInHierarchy()) continue;
    if (f.options.controllerInUse)
      if (const UiRect* r = enabledComponent<UiRect>(child); r && r->touchOnly()) continue;
    if (f.low)
      if (const ShortRect* r = enabledComponent<ShortRect>(child); r && f.inside.size().y < r->hideBelow() * f.scale) continue;
    layoutTree(child, grid ? grid->cell(rect, f.scale, i, cells, f.low) : placed(child, rect, f), f, out, toggleRect);
  }
}

void layoutTree(Object& o, const ScreenRect& rect, const LayoutFrame& f, std::vector<UiNode>& out,
                const ScreenRect* parentToggle) {
  const ScreenRect* own = boxedToggle(o, rect);
  out.push_back({&o, rect, f.scale, roomBeside(rect, own ? own : parentToggle, f.scale), f.low});
  layoutChildren(o, rect, f, out);
}

}  // namespace

LayoutOptions layoutOptions(const World& world) {
  const PlayerSettings* s = world.service<PlayerSettings>();
  return {s && s->leftHanded, world.input().controllerInUse(), s};
}

ScreenRect placedByPlayer(const ScreenRect& rect, const ControlPlacement& p, float scale, bool mirrored,
                          const ScreenRect& bounds) {
  const Vec2 half = rect.size() * (0.5f * p.scale);
  // The offset is in reference pixels and unmirrored, so one saved placement serves both hands.
  Vec2 centre = rect.center() + Vec2{mirrored ? -p.offset.x : p.offset.x, p.offset.y} * scale;
  // However far it was dragged, it stays where the player can reach it.
  auto keep = [](float c, float h, float lo, float hi) { return hi - lo < 2 * h ? (lo + hi) * 0.5f : std::clamp(c, lo + h, hi - h); };
  // A control larger than the bounds is centred in them, because clamp would get its limits in the
  // wrong order: half a width of 60 in bounds from 0 to 100 gives a centre of 50.
  centre = {keep(centre.x, half.x, bounds.min.x, bounds.max.x), keep(centre.y, half.y, bounds.min.y, bounds.max.y)};
  return {centre - half, centre + half};
}

// The search starts at the object itself. The static empty string gives the reference something to
// refer to when no canvas is found.
const std::string& layoutKindOf(const Object& o) {
  static const std::string none;
  for (const Object* p = &o; p; p = p->parent())
    if (const Canvas* c = enabledComponent<Canvas>(*p)) return c->layoutKind();
  return none;
}

ScreenRect toggleBox(const ScreenRect& rect, float scale) {
  const Vec2 size = rect.size();
  const float side = std::min({size.x, size.y, kToggleBoxSide * scale});
  // In a row no taller than the box the padding shrinks to zero.
  const float padding = std::min((size.y - side) * 0.5f, kToggleBoxPadding * scale);
  const Vec2 min{rect.min.x + padding, rect.min.y + (size.y - side) * 0.5f};
  return {min, min + Vec2{side, side}};
}

bool isRootCanvas(const Canvas& canvas) {
  // A disabled Canvas above doesn't count, so switching off an outer canvas makes the enabled one
  // inside it a root.
  for (Object* p = canvas.object().parent(); p; p = p->parent())
    if (enabledComponent<Canvas>(*p)) return false;
  return true;
}

void sortCanvases(std::vector<Canvas*>& canvases) {
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
}

// Appends without clearing `out`, then sorts all of it. Only the enabled flag is tested here;
// layoutUi skips canvases on inactive objects.
void rootCanvases(const World& world, std::vector<Canvas*>& out) {
  world.forEachComponent([&](Component& c) {
    if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && canvas->enabled() && isRootCanvas(*canvas))
      out.push_back(canvas);
    return true;
  });
  sortCanvases(out);
}

void layoutUi(std::span<Canvas* const> canvases, const ScreenShape& shape, std::vector<UiNode>& out,
              const LayoutOptions& options) {
  for (Canvas* canvas : canvases) {
    Object& root = canvas->object();
    if (!canvas->enabled() || !root.activeInHierarchy()) continue;
    const ScreenRect inside = canvas->rootRect(shape);
    const float scale = canvas->scale(shape);
    const LayoutFrame f{{{0, 0}, shape.size}, scale, inside.size().y > inside.size().x,
                        canvas->isShort(inside.size(), scale), options, inside, &canvas->layoutKind()};
    out.push_back({&root, inside, f.scale, inside, f.low});
    layoutChildren(root, inside, f, out);
  }
}

// An own Text ends the search even when its string is empty.
const Text* labelOf(const Object& control) {
  if (const Text* own = enabledComponent<Text>(control)) return own;
  for (Transform* child : control.transform().children()) {
    if (!child->object().activeInHierarchy()) continue;
    if (const Text* t = labelOf(child->object())) return t;
  }
  return nullptr;
}

// Looks one level down only, unlike labelOf.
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
