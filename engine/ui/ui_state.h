// The runner's view of the on-screen controls.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace ovr {

class World;

// One entry per enabled UI component on an active object, in drawing order:
// path, kind (text, button, slider, toggle, image, joystick), rect
// ([x0, y0, x1, y1] in screen pixels) and what the kind shows.
nlohmann::json uiState(const World& world);
// Whether an active Text (a label, a button's caption) reads `text` exactly.
bool uiShowsText(const World& world, std::string_view text);

}  // namespace ovr
