#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/world.h"
#include "platform/joystick.h"
#include "platform/player_settings.h"

namespace ovr {
namespace {

bool isControl(const Object& o) {
  return enabledComponent<Button>(o) || enabledComponent<Toggle>(o) || enabledComponent<Slider>(o) ||
         enabledComponent<Joystick>(o);
}

bool takesPointer(const Object& o) {
  if (isControl(o)) return true;
  const Image* image = enabledComponent<Image>(o);
  return image && image->raycastTarget();
}

// A hit on a control's icon or label presses the control.
Object& receiverOf(Object& hit) {
  // The control check comes before the canvas check, so an object that is both counts as a
  // control. The climb ends at the first enabled Canvas, so a hit never presses a control beyond
  // the canvas it lies on.
  for (Object* o = &hit; o; o = o->parent()) {
    if (isControl(*o)) return *o;
    if (enabledComponent<Canvas>(*o)) break;
  }
  return hit;
}

template <class Hook>
void eachEnabledComponent(World& world, Object& o, Hook hook) {
  // By index: a hook may add components to its own object.
  const auto& comps = o.components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i]->enabled()) world.guarded(*comps[i], hook);
}

}  // namespace

UiSystem::UiSystem() {
  pressedSinceFeed_.reserve(8);
  nodes_.reserve(64);
  roots_.reserve(4);
  presses_.reserve(8);
  // A crowd's health bars each bring a canvas: room for them before play.
  canvases_.reserve(kCanvasesAhead);
  axisControls_.reserve(16);
}

static bool namesAxis(const Component& c) {
  if (auto* b = dynamic_cast<const Button*>(&c)) return !b->axis().empty();
  if (auto* s = dynamic_cast<const Slider*>(&c)) return !s->axis().empty();
  if (auto* j = dynamic_cast<const Joystick*>(&c)) return !j->horizontalAxis().empty() || !j->verticalAxis().empty();
  return false;
}

// Taking the world here lets pointerOnText work before the first frameBegin.
void UiSystem::componentAlive(Component& component) {
  if (!world_) world_ = dynamic_cast<World*>(&component.engine());
  if (auto* canvas = dynamic_cast<Canvas*>(&component)) canvases_.push_back(canvas);
  // Asked once, as the component comes alive: an axis name must be set by then for the control to
  // be fed. The name itself is read anew at each feed.
  if (namesAxis(component)) axisControls_.push_back(&component);
}

// Must run while the component is still whole: in a base class destructor the cast to Canvas would
// fail and leave a dangling pointer in canvases_.
void UiSystem::componentRemoved(Component& component) {
  // The nodes hold object pointers, so the next hit test must rebuild them.
  laidOut_ = false;
  // Erased by address without asking namesAxis, so it works even if the names have changed since.
  axisControls_.erase(std::remove(axisControls_.begin(), axisControls_.end(), &component), axisControls_.end());
  pressedSinceFeed_.erase(std::remove(pressedSinceFeed_.begin(), pressedSinceFeed_.end(), &component.object()),
                          pressedSinceFeed_.end());
  if (auto* canvas = dynamic_cast<Canvas*>(&component))
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

void UiSystem::frameBegin(World& world) {
  world_ = &world;
  laidOut_ = false;
  const Input& input = world.input();
  // The mouse alone: a finger's stand-in is not a second pointer, the touches below are read as themselves.
  const InputState& mouse = world.inputState();
  const Vec2 pointer = mouse.mousePointer();
  const bool down = mouse.mouseKeyDown(Key::Mouse0), up = mouse.mouseKeyUp(Key::Mouse0), held = mouse.mouseKey(Key::Mouse0);
  // Both edges in one frame: a tap (down first) or a re-press (up first).
  if (down && up && held) pointerUp(kMousePointer, pointer);
  if (down) pointerDown(kMousePointer, pointer);
  if (up && !held) pointerUp(kMousePointer, pointer);
  if (held && !down) pointerMove(kMousePointer, pointer);

  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch t = input.touch(i);
    switch (t.phase) {
      case TouchPhase::Began: pointerDown(t.id, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: pointerMove(t.id, t.position); break;
      case TouchPhase::Ended:
        // Down and up between two frames is still a tap.
        if (!pressOf(t.id) && !editOf(t.id)) pointerDown(t.id, t.position);
        pointerUp(t.id, t.position);
        break;
    }
  }
  // The card of an open advert covers the menus too.
  if (!blocked()) navigate();
  feedBoundAxes(world.inputState());
}

void UiSystem::feedBoundAxes(InputState& input) {
  input.beginControlFrame();
  for (Component* c : axisControls_) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* j = dynamic_cast<Joystick*>(c)) {
      input.addControlValue(j->horizontalAxis(), j->Horizontal());
      input.addControlValue(j->verticalAxis(), j->Vertical());
    } else if (auto* b = dynamic_cast<Button*>(c)) {
      const bool pressed = std::find(pressedSinceFeed_.begin(), pressedSinceFeed_.end(), &b->object()) !=
                           pressedSinceFeed_.end();
      // A tap that began and ended in this frame has left presses_, so held() is false and the
      // pressed list alone gives the axis its value.
      if (b->interactable() && (pressed || held(b->object()))) input.addControlValue(b->axis(), b->axisValue());
    } else if (auto* s = dynamic_cast<Slider*>(c)) {
      input.addControlValue(s->axis(), s->value());
    }
  }
  pressedSinceFeed_.clear();
}

// Lays out at most once until something clears laidOut_, so several hit tests in a frame share one
// result. A rebuild refills nodes_, which ends the life of node pointers taken before it.
void UiSystem::ensureLayout() {
  if (laidOut_ || !world_) return;
  roots_.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && isRootCanvas(*c)) roots_.push_back(c);
  sortCanvases(roots_);
  nodes_.clear();
  layoutUi(roots_, world_->input().screenShape(), nodes_, layoutOptions(*world_));
  laidOut_ = true;
}

const std::vector<UiNode>& UiSystem::layoutNow() {
  laidOut_ = false;
  ensureLayout();
  return nodes_;
}

const UiNode* UiSystem::nodeOf(const Object& o) const {
  for (const UiNode& n : nodes_)
    if (n.object == &o) return &n;
  return nullptr;
}

// Walks from the last drawn node back, so the topmost one wins. Nodes that take no pointer are
// passed over: a plain Text above a button does not hide it.
Object* UiSystem::receiverAt(Vec2 position) {
  ensureLayout();
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->rect.contains(position) && takesPointer(*it->object)) return &receiverOf(*it->object);
  return nullptr;
}

bool UiSystem::held(const Object& control) const {
  for (const Press& p : presses_)
    if (p.receiver.get() == &control) return true;
  return false;
}

UiSystem::Press* UiSystem::pressOf(int id) {
  for (Press& p : presses_)
    if (p.pointerId == id) return &p;
  return nullptr;
}

// True means the blocker has the press. No Press is recorded, so the later moves and up of that
// pointer find nothing to act on.
bool UiSystem::handedToBlocker(Vec2 position) {
  if (!blocked()) return false;
  blocker_->pointerPressed(position, world_->input().screenSize());
  return true;
}

// The order matters: the layout editor may take the pointer first, then a leftover press is
// released, and only then is the blocker asked. An advert that has just opened thus cannot leave
// the old control held.
void UiSystem::pointerDown(int id, Vec2 position) {
  // A touch or a click puts the keyboard's focus away.
  focus_.reset();
  if (editDown(id, position)) return;
  // A pointer that goes down again without an up seen lets go of what it held.
  if (Press* old = pressOf(id)) releaseOf(static_cast<size_t>(old - presses_.data()), position, false);
  if (handedToBlocker(position)) return;
  Object* receiver = receiverAt(position);
  if (!receiver) return;
  if (const UiNode* node = nodeOf(*receiver)) pressOn(*receiver, *node, id, position);
}

void UiSystem::pointerMove(int id, Vec2 position) {
  if (editMove(id, position)) return;
  Press* p = pressOf(id);
  if (!p) return;
  // A receiver that is gone or inactive gets no drag, but its press stays recorded until the up.
  if (Object* receiver = p->receiver.get(); receiver && receiver->activeInHierarchy()) drag(*receiver, *p, position);
}

void UiSystem::pointerUp(int id, Vec2 position) {
  if (editUp(id)) return;
  Press* p = pressOf(id);
  if (!p) return;
  // Only the end point counts: a finger that slides off the control and back still clicks.
  bool over = receiverAt(position) == p->receiver.get();
  releaseOf(static_cast<size_t>(p - presses_.data()), position, over);
}

void UiSystem::pressOn(Object& receiver, const UiNode& node, int id, Vec2 position) {
  // Rect and scale are copied because a hook may cause a new layout, after which node would no
  // longer be valid.
  presses_.push_back({id, Ref<Object>(&receiver), node.rect, node.scale});
  if (const Button* b = enabledComponent<Button>(receiver); b && !b->axis().empty())
    pressedSinceFeed_.push_back(&receiver);
  // A copy, since a hook that adds or removes presses would invalidate a reference into the
  // vector.
  const Press press = presses_.back();
  const PointerEvent e{position, id};
  eachEnabledComponent(*world_, receiver, [&](Component& c) { c.onPointerDown(e); });
  // Looked up after the hooks, so a button they disabled does not run its bindings.
  if (Button* b = enabledComponent<Button>(receiver); b && b->interactable()) runBindings(*b, "onPress", b->onPress());
  if (Joystick* j = enabledComponent<Joystick>(receiver)) j->setHeld(true);
  // Makes a slider jump to the pressed point at once, without waiting for a move.
  drag(receiver, press, position);
}

// Measures against the rect taken at the press, so a layout change during the drag does not shift
// the value. With a rect starting at x 100, 200 wide, and a range of 0 to 10, a pointer at 150
// gives t = 0.25 and the value 2.5. Past the ends t is clamped; a rect without width gives the
// minimum.
void UiSystem::drag(Object& receiver, const Press& press, Vec2 position) {
  if (Slider* s = enabledComponent<Slider>(receiver); s && s->interactable()) {
    float width = press.rect.size().x;
    float t = width > 0 ? clamp01((position.x - press.rect.min.x) / width) : 0;
    world_->guarded(*s, [&](Component&) { s->setValue(s->minValue() + t * (s->maxValue() - s->minValue())); });
  }
  if (Joystick* j = enabledComponent<Joystick>(receiver)) {
    // A more sensitive stick reaches full deflection nearer its centre.
    const PlayerSettings* s = world_->service<PlayerSettings>();
    // Radius 50 at scale 2 with sensitivity 2 gives a reach of 50 pixels, so 25 pixels off centre
    // is a deflection of 0.5.
    float reach = j->radius() * press.scale / (s && s->touchSensitivity > 0 ? s->touchSensitivity : 1);
    j->setDeflection(reach > 0 ? (position - press.rect.center()) / reach : Vec2{});
  }
}

void UiSystem::releaseOf(size_t pressIndex, Vec2 position, bool overReceiver, bool byLabel) {
  const Press press = presses_[pressIndex];
  // Erased before any hook runs: held() is then already false for this press, and a hook that
  // changes presses_ cannot make the index wrong.
  presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(pressIndex));
  Object* receiver = press.receiver.get();
  if (!receiver) return;
  // getComponent and not enabledComponent, and ahead of the active check: a stick disabled or
  // hidden while held must still return to its centre.
  if (Joystick* j = receiver->getComponent<Joystick>()) {
    j->setHeld(false);
    j->setDeflection({});
  }
  if (!receiver->activeInHierarchy()) return;
  const PointerEvent e{position, press.pointerId};
  eachEnabledComponent(*world_, *receiver, [&](Component& c) { c.onPointerUp(e); });
  Button* b = enabledComponent<Button>(*receiver);
  if (b && b->interactable()) runBindings(*b, "onRelease", b->onRelease());
  // Let go of, but not clicked, once something covers the control.
  if (!overReceiver || (blocked() && !byLabel)) return;
  playClick(*receiver);
  eachEnabledComponent(*world_, *receiver, [&](Component& c) { c.onPointerClick(e); });
  if (b && b->interactable()) runBindings(*b, "onClick", b->onClick());
  // The flip comes last, so the onPointerClick hooks and onClick bindings still see the old isOn.
  if (Toggle* t = enabledComponent<Toggle>(*receiver); t && t->interactable())
    world_->guarded(*t, [t](Component&) { t->setIsOn(!t->isOn()); });
}

void UiSystem::playClick(const Object& control) {
  const Button* b = enabledComponent<Button>(control);
  const Toggle* t = enabledComponent<Toggle>(control);
  if (!(b && b->interactable()) && !(t && t->interactable())) return;
  // The nearest enabled canvas decides: if it has no click sound the control is silent, and
  // canvases further up are not tried.
  for (const Object* o = &control; o; o = o->parent())
    if (Canvas* canvas = enabledComponent<Canvas>(*o)) {
      if (AudioSource* sound = canvas->clickSound().get()) sound->playOneShot();
      return;
    }
}

// A broken entry is logged by its index, the second as onClick[1], and the rest still run.
void UiSystem::runBindings(Component& owner, const char* field, const List<Binding>& bindings) {
  for (size_t i = 0; i < bindings.size(); ++i) {
    const Binding& b = bindings.at(i);
    Component* target = b.target.get();
    if (!target || !b.operation) {
      world_->log().line("ERROR: " + world_->activeSceneName() + ": " + owner.object().path() + ": " +
                         (owner.classInfo() ? owner.classInfo()->name : "Button") + ": " + field + "[" +
                         std::to_string(i) + "] names a removed component; skipped");
      continue;
    }
    world_->guarded(*target, [&b](Component& c) { b.operation->invoke(c, {}); });
  }
}

// The runner's actions by label name the control itself: they reach it whatever
// covers it, so scripts need not wait out every advert.
bool UiSystem::pointerOnText(std::string_view text, PointerAction action) {
  if (!world_) return false;
  // A fresh layout, since a script may have changed the UI since the frame began.
  layoutNow();
  Object* found = nullptr;
  // Controls first, so a panel behind a button never takes its label.
  for (auto it = nodes_.rbegin(); it != nodes_.rend() && !found; ++it)
    if (isControl(*it->object) && showsOwnOrChildText(*it->object, text)) found = it->object;
  for (auto it = nodes_.rbegin(); it != nodes_.rend() && !found; ++it)
    if (takesPointer(*it->object) && showsOwnOrChildText(*it->object, text)) found = it->object;
  if (!found) return false;
  Object& receiver = receiverOf(*found);
  const UiNode* node = nodeOf(receiver);
  if (!node) return false;
  const Vec2 centre = node->rect.center();
  // Points into presses_, so it is invalid after a push or an erase; Release therefore looks the
  // press up again.
  Press* held = pressOf(kRunnerPointer);
  switch (action) {
    case PointerAction::Press:
      if (held) releaseOf(static_cast<size_t>(held - presses_.data()), centre, false);
      pressOn(receiver, *node, kRunnerPointer, centre);
      break;
    case PointerAction::Release: {
      // Must be worked out before the push below. Press on A, then release on B: A is let go
      // without a click. With nothing held, the named control gets its up and onRelease, but no
      // click either.
      bool same = held && held->receiver.get() == &receiver;
      // A release with nothing held still lets go of this control (a held-button's up).
      if (!held) presses_.push_back({kRunnerPointer, Ref<Object>(&receiver), node->rect, node->scale});
      releaseOf(static_cast<size_t>(pressOf(kRunnerPointer) - presses_.data()), centre, same, true);
      break;
    }
    case PointerAction::Click:
      if (held) releaseOf(static_cast<size_t>(held - presses_.data()), centre, false);
      pressOn(receiver, *node, kRunnerPointer, centre);
      // Over the receiver and by label, so the click goes through even under an open advert.
      releaseOf(presses_.size() - 1, centre, true, true);
      break;
  }
  return true;
}

}  // namespace ovr
