// Menus without a pointer: the arrow keys, a controller's D-pad or left stick move
// a focus from control to control, Return or the controller's A button clicks the
// focused one, and left and right move a focused slider by a tenth of its range.
// The focus appears with the first such press and goes at the next touch or click.
#include <cmath>
#include <limits>

#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace ovr {
namespace {

constexpr float kStickPush = 0.6f, kStickRest = 0.3f;
constexpr float kSliderStep = 0.1f;

bool interactableControl(const Object& o) {
  if (const Button* b = enabledComponent<Button>(o)) return b->interactable();
  if (const Toggle* t = enabledComponent<Toggle>(o)) return t->interactable();
  if (const Slider* s = enabledComponent<Slider>(o)) return s->interactable();
  return false;
}

// A stick pushed past the push point steps once, and again only after coming back to rest.
int stickStep(float value, int& latch) {
  if (std::fabs(value) < kStickRest) latch = 0;
  if (latch != 0 || std::fabs(value) < kStickPush) return 0;
  latch = value > 0 ? 1 : -1;
  return latch;
}

}  // namespace

Vec2 UiSystem::navigationStep(InputState& in) {
  Vec2 d;
  if (in.keyDown(Key::Up) || in.controllerButtonDown(ControllerButton::DPadUp)) d.y += 1;
  if (in.keyDown(Key::Down) || in.controllerButtonDown(ControllerButton::DPadDown)) d.y -= 1;
  if (in.keyDown(Key::Left) || in.controllerButtonDown(ControllerButton::DPadLeft)) d.x -= 1;
  if (in.keyDown(Key::Right) || in.controllerButtonDown(ControllerButton::DPadRight)) d.x += 1;
  d.x += static_cast<float>(stickStep(in.stick(ControllerStick::LeftX), stickLatch_[0]));
  d.y += static_cast<float>(stickStep(in.stick(ControllerStick::LeftY), stickLatch_[1]));
  return d;
}

void UiSystem::reachableControls(std::vector<const UiNode*>& out) {
  ensureLayout();
  out.clear();
  for (const UiNode& n : nodes_)
    // Under a panel that takes the pointer it is out of reach.
    if (interactableControl(*n.object) && receiverAt(n.rect.center()) == n.object) out.push_back(&n);
}

void UiSystem::navigate() {
  InputState& in = world_->inputState();
  const Vec2 step = navigationStep(in);
  const bool confirm = in.keyDown(Key::Return) || in.controllerButtonDown(ControllerButton::A);
  if (step.x == 0 && step.y == 0 && !confirm) return;
  reachableControls(reachable_);
  const UiNode* current = nullptr;
  for (const UiNode* n : reachable_)
    if (n->object == focus_.get()) current = n;
  if (!current) {
    // The first press shows where the focus is: on the control nearest the screen's top-left
    // corner, where reading starts.
    focus_.reset();
    float best = std::numeric_limits<float>::max();
    const float top = in.screenSize().y;
    for (const UiNode* n : reachable_) {
      const Vec2 corner{n->rect.min.x, top - n->rect.max.y};
      const float score = corner.length();
      if (score < best) {
        best = score;
        focus_ = Ref<Object>(n->object);
      }
    }
    return;
  }
  if (Slider* s = enabledComponent<Slider>(*current->object); s && step.x != 0 && step.y == 0) {
    const float span = s->maxValue() - s->minValue();
    world_->guarded(*s, [&](Component&) { s->setValue(s->value() + step.x * kSliderStep * span); });
    return;
  }
  if (step.x != 0 || step.y != 0) {
    const Vec2 dir = step / step.length();
    const Vec2 from = current->rect.center();
    float best = std::numeric_limits<float>::max();
    for (const UiNode* n : reachable_) {
      if (n == current) continue;
      const Vec2 d = n->rect.center() - from;
      const float along = d.x * dir.x + d.y * dir.y;
      if (along <= 1) continue;
      // Straight ahead beats off to the side.
      const float score = along + 2 * std::fabs(d.x * dir.y - d.y * dir.x);
      if (score < best) {
        best = score;
        focus_ = Ref<Object>(n->object);
      }
    }
    return;
  }
  Object& receiver = *current->object;
  const Vec2 centre = current->rect.center();
  pressOn(receiver, *current, kNavigatorPointer, centre);
  releaseOf(presses_.size() - 1, centre, true, true);
}

}  // namespace ovr
