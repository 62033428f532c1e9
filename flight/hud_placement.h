// Puts a head-up display mark on the screen point where the main camera sees
// something: in the reference pixels of the canvas above it, from the corner of
// the area its children lay out in (the safe area), at the canvas's scale for
// this screen's size and density.
#pragma once

#include "platform/math.h"
#include "platform/ui.h"

namespace ovr {
class Engine;
class Image;
}  // namespace ovr

namespace ovr::flight {

// `screen`: pixels from the bottom-left, as Camera::worldToScreenPoint gives them.
void placeOnScreen(Image& marker, Vec3 screen, const ovr::Engine& engine);
// The rectangle, in those pixels, that the mark covers once placed at `screen`, its strokes
// (the children placed about its centre) included.
ScreenRect boxOnScreen(const Image& marker, Vec3 screen, const ovr::Engine& engine);

}  // namespace ovr::flight
