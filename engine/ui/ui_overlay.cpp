#include "engine/ui/ui_overlay.h"

#include <algorithm>

#include "backends/render/renderer.h"
#include "platform/joystick.h"

namespace ovr {
namespace {

// The tints a button's image takes, as multipliers of its own colour.
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

constexpr Color kSliderTrack{0.1f, 0.1f, 0.12f, 0.75f};
constexpr Color kSliderFill{0.3f, 0.65f, 1, 1};
constexpr Color kSliderHandle{0.95f, 0.95f, 0.95f, 1};
constexpr Color kToggleBox{0.95f, 0.95f, 0.95f, 1};
constexpr Color kToggleCheck{0.15f, 0.45f, 0.95f, 1};
constexpr Color kStickBase{1, 1, 1, 0.25f};
// The keyboard's or controller's focus: a frame this many reference pixels thick round the control.
constexpr Color kFocusFrame{1, 0.85f, 0.2f, 1};
constexpr float kFocusThickness = 4;
constexpr Color kStickKnob{1, 1, 1, 0.7f};
// A stick with no knob image of its own gets a knob this part of its base.
constexpr float kStickKnobRatio = 0.4f;

Color shaded(Color c, float shade, float alpha = 1) { return {c.r * shade, c.g * shade, c.b * shade, c.a * alpha}; }

// The layout's rectangles have the origin at the bottom-left, the overlay's at the top-left.
render::ScreenRect overlayRect(const ScreenRect& r, float screenHeight) {
  Vec2 size = r.size();
  // The top edge becomes y: on a screen 600 high, a rectangle from 100 to 150 starts at 450 and
  // stays 50 high.
  return {r.min.x, screenHeight - r.max.y, size.x, size.y};
}

Vec2 centreOf(const render::ScreenRect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

float innerRadius(const render::ScreenRect& r) { return std::min(r.width, r.height) * 0.5f; }

// Only a direct child of the stick counts; deeper images draw as plain rectangles.
bool isStickKnob(const Object& o) {
  const Object* parent = o.parent();
  return parent && enabledComponent<Joystick>(*parent);
}

void drawSlider(render::Renderer& r, const Slider& slider, const render::ScreenRect& rect) {
  float span = slider.maxValue() - slider.minValue();
  // An empty range would divide by zero, so it shows as unfilled. A reversed range works, as both
  // signs cancel: 4 between a minimum of 10 and a maximum of 0 gives 0.6.
  float t = span != 0 ? clamp01((slider.value() - slider.minValue()) / span) : 0;
  // The track is the middle half of the height, while the handle's diameter is all of it. At
  // either end of the range half the handle reaches past the rectangle.
  render::ScreenRect track{rect.x, rect.y + rect.height * 0.25f, rect.width, rect.height * 0.5f};
  r.drawImage(track, kSliderTrack);
  r.drawImage(track, kSliderFill, t);
  if (slider.interactable())
    r.drawCircle(track.x + track.width * t, track.y + track.height * 0.5f, rect.height * 0.5f, kSliderHandle);
}

void drawToggle(render::Renderer& r, const Toggle& toggle, const render::ScreenRect& box) {
  const float side = box.width;
  float alpha = toggle.interactable() ? 1 : kDisabledAlpha;
  r.drawImage(box, shaded(kToggleBox, 1, alpha));
  if (!toggle.isOn()) return;
  // A box 28 wide gets a check of 16.8, inset by 5.6 on every side.
  float check = side * 0.6f;
  r.drawImage({box.x + (side - check) * 0.5f, box.y + (side - check) * 0.5f, check, check},
              shaded(kToggleCheck, 1, alpha));
}

void drawJoystick(render::Renderer& r, const Joystick& stick, const Object& o, const render::ScreenRect& rect,
                  float scale) {
  const Vec2 centre = centreOf(rect);
  const float base = innerRadius(rect);
  // The stick's own Image lends just its colour to the base disc; drawNode doesn't draw it as a
  // rectangle.
  const Image* look = enabledComponent<Image>(o);
  r.drawCircle(centre.x, centre.y, base, look ? look->color() : kStickBase);
  // An active child image is the knob and draws at its own node, so the built-in one is left out.
  for (const Transform* child : o.transform().children())
    if (child->object().activeInHierarchy() && enabledComponent<Image>(child->object())) return;
  // Up on the screen is down in the overlay.
  const Vec2 d = stick.deflection() * (stick.radius() * scale);
  // With a radius of 50 at scale 2, a full push up moves the knob 100 pixels, to a smaller y.
  r.drawCircle(centre.x + d.x, centre.y - d.y, base * kStickKnobRatio, kStickKnob);
}

void drawText(render::Renderer& r, const Text& text, const render::ScreenRect& rect, float scale, bool low) {
  if (text.text().empty()) return;
  const float size = static_cast<float>(text.fontSizeOn(low)) * scale;
  if (size < 1) return;
  const Vec2 extent = r.measureText(size, text.text(), text.face());
  r.drawText(rect.x + (rect.width - extent.x) * 0.5f, rect.y + (rect.height - extent.y) * 0.5f, size, text.color(),
             text.text(), text.face());
}

}  // namespace

void UiOverlay::drawOverlay(render::Renderer& renderer, Vec2 screen) {
  for (const UiNode& node : ui_.layoutNow()) drawNode(renderer, node, overlayRect(node.rect, screen.y), screen.y);
  const float k = labels_.drawScale();
  for (const ImmediateLabel& l : labels_.labels())
    renderer.drawText(l.topLeft.x * k, l.topLeft.y * k, static_cast<float>(l.size) * k, l.color, l.text);
}

void UiOverlay::drawNode(render::Renderer& r, const UiNode& node, const render::ScreenRect& rect, float screenHeight) {
  const Object& o = *node.object;
  const Joystick* stick = enabledComponent<Joystick>(o);
  if (const Image* image = enabledComponent<Image>(o); image && !stick) {
    Color colour = image->color();
    if (const Button* button = enabledComponent<Button>(o)) {
      if (!button->interactable()) colour = shaded(colour, kDisabledShade, kDisabledAlpha);
      else if (ui_.held(o)) colour = shaded(colour, kPressedShade);
    }
    if (isStickKnob(o)) {
      const Vec2 c = centreOf(rect);
      r.drawCircle(c.x, c.y, innerRadius(rect), colour);
    } else {
      r.drawImage(rect, colour, image->fillAmount());
    }
  }
  if (const Slider* slider = enabledComponent<Slider>(o)) drawSlider(r, *slider, rect);
  if (const Toggle* toggle = enabledComponent<Toggle>(o); toggle && toggle->showsBox())
    drawToggle(r, *toggle, overlayRect(toggleBox(node.rect, node.scale), screenHeight));
  if (stick) drawJoystick(r, *stick, o, rect, node.scale);
  if (const Text* text = enabledComponent<Text>(o)) drawText(r, *text, overlayRect(node.textRoom, screenHeight), node.scale, node.low);
  if (&o == ui_.focused()) {
    const float t = kFocusThickness * node.scale;
    r.drawImage({rect.x - t, rect.y - t, rect.width + 2 * t, t}, kFocusFrame);
    r.drawImage({rect.x - t, rect.y + rect.height, rect.width + 2 * t, t}, kFocusFrame);
    r.drawImage({rect.x - t, rect.y, t, rect.height}, kFocusFrame);
    r.drawImage({rect.x + rect.width, rect.y, t, rect.height}, kFocusFrame);
  }
}

}  // namespace ovr
