// The on-screen controls in drawing order, with their screen rectangles.
//
// Drawing order: root canvases (a Canvas with no Canvas above it) by their sort
// order, equal ones in the order they came alive, each one's objects depth-first in child order; later ones
// draw on top. Only objects active in the hierarchy take part.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/player_settings.h"
#include "platform/ui.h"

namespace ovr {

class World;

struct UiNode {
  Object* object = nullptr;
  ScreenRect rect;  // screen pixels, origin bottom-left
  float scale = 1;  // screen pixels per reference pixel
  // Where a text on this object centres: its rectangle, less the box of the toggle it labels
  // (the toggle's own text, or a child's reaching over the box).
  ScreenRect textRoom;
  bool low = false;  // on a short canvas (Canvas::shortBelow): its short placements apply
};

// The box a toggle draws at the left of its rectangle.
ScreenRect toggleBox(const ScreenRect& rect, float scale);

bool isRootCanvas(const Canvas& canvas);
// Orders root canvases for drawing: by sort order, then in the order they came alive.
void sortCanvases(std::vector<Canvas*>& canvases);
// The active root canvases of a world in drawing order.
void rootCanvases(const World& world, std::vector<Canvas*>& out);
// Appends a node for every active object under the canvases. An object with no
// UiRect fills its parent's rectangle; the canvas fills the screen's safe area.
// While that area is taller than wide, a PortraitRect takes the UiRect's place; while it is
// short (Canvas::shortBelow), a ShortRect does, and a GridLayout takes its short cells.
// For a left-handed player the controls that ask for it are mirrored; while a game
// controller is in use the touch-only ones are left out, children and all.
// The player's placements of the controls that have a layout key apply on a canvas of their
// kind, kept inside its safe area.
struct LayoutOptions {
  bool leftHanded = false;
  bool controllerInUse = false;
  const PlayerSettings* settings = nullptr;
};
// The player's placement of a control: moved by its offset, resized about its centre, kept in `bounds`.
ScreenRect placedByPlayer(const ScreenRect& rect, const ControlPlacement& p, float scale, bool mirrored,
                          const ScreenRect& bounds);
// The layout kind of the canvas an object is on (the nearest one above it); empty without one.
const std::string& layoutKindOf(const Object& o);
void layoutUi(std::span<Canvas* const> canvases, const ScreenShape& screen, std::vector<UiNode>& out,
              const LayoutOptions& options = {});
// The options the world's player settings and input ask for.
LayoutOptions layoutOptions(const World& world);

template <class T>
T* enabledComponent(const Object& o) {
  T* c = o.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// A button's label: its own Text, else the first active Text below it, depth-first.
const Text* labelOf(const Object& control);
// Whether the object's own Text or one of its active children's reads `text`.
bool showsOwnOrChildText(const Object& control, std::string_view text);

}  // namespace ovr
