#include "engine/ui/ui_state.h"

#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "platform/joystick.h"

namespace ovr {
namespace {

using nlohmann::json;

// Uses local vectors, so a query on a const World leaves the nodes UiSystem keeps untouched.
std::vector<UiNode> layoutOf(const World& world) {
  std::vector<Canvas*> canvases;
  rootCanvases(world, canvases);
  std::vector<UiNode> nodes;
  layoutUi(canvases, world.input().screenShape(), nodes, layoutOptions(world));
  return nodes;
}

// nlohmann::json makes an object of this list because each inner list is a pair that starts with a
// string; the four rect numbers become an array.
json entry(const UiNode& n, const char* kind) {
  return {{"path", n.object->path()}, {"kind", kind}, {"rect", {n.rect.min.x, n.rect.min.y, n.rect.max.x, n.rect.max.y}}};
}

// The entry of one component, or null when it is no control.
json controlEntry(const UiNode& n, const Component& c) {
  if (auto* t = dynamic_cast<const Text*>(&c)) {
    json e = entry(n, "text");
    e["text"] = t->text();
    // The drawn size in pixels and the room it centres in, for checks that it fits.
    e["size"] = static_cast<float>(t->fontSizeOn(n.low)) * n.scale;
    e["room"] = {n.textRoom.min.x, n.textRoom.min.y, n.textRoom.max.x, n.textRoom.max.y};
    const Color tint = t->color();
    e["color"] = {tint.r, tint.g, tint.b, tint.a};
    return e;
  }
  if (auto* b = dynamic_cast<const Button*>(&c)) {
    json e = entry(n, "button");
    const Text* label = labelOf(*n.object);
    e["text"] = label ? label->text() : "";
    e["interactable"] = b->interactable();
    return e;
  }
  if (auto* s = dynamic_cast<const Slider*>(&c)) {
    json e = entry(n, "slider");
    e["interactable"] = s->interactable();
    e["value"] = s->value();
    e["min"] = s->minValue();
    e["max"] = s->maxValue();
    return e;
  }
  if (auto* t = dynamic_cast<const Toggle*>(&c)) {
    json e = entry(n, "toggle");
    e["on"] = t->isOn();
    e["interactable"] = t->interactable();
    return e;
  }
  if (auto* i = dynamic_cast<const Image*>(&c)) {
    json e = entry(n, "image");
    Color col = i->color();
    e["fill"] = i->fillAmount();
    e["raycastTarget"] = i->raycastTarget();
    e["color"] = {col.r, col.g, col.b, col.a};
    return e;
  }
  if (auto* j = dynamic_cast<const Joystick*>(&c)) {
    json e = entry(n, "joystick");
    e["deflection"] = {j->deflection().x, j->deflection().y};
    return e;
  }
  return nullptr;
}

}  // namespace

json uiState(const World& world) {
  json out = json::array();
  const UiSystem* ui = world.service<UiSystem>();
  // Without a UiSystem service nothing is marked as focused.
  const Object* focused = ui ? ui->focused() : nullptr;
  for (const UiNode& n : layoutOf(world))
    for (const auto& c : n.object->components())
      if (c->enabled())
        if (json e = controlEntry(n, *c); !e.is_null()) {
          if (n.object == focused && e["kind"] != "text" && e["kind"] != "image") e["focused"] = true;
          out.push_back(std::move(e));
        }
  return out;
}

// Neither colour nor cover is looked at: a Text behind a panel counts as shown. "Play" does not
// match "Play again".
bool uiShowsText(const World& world, std::string_view text) {
  for (const UiNode& n : layoutOf(world))
    if (const Text* t = enabledComponent<Text>(*n.object); t && t->text() == text) return true;
  return false;
}

}  // namespace ovr
