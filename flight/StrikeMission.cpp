#include "flight/StrikeMission.h"

#include <algorithm>
#include <cmath>

#include "flight/Airplane.h"
#include "flight/Engine.h"
#include "flight/HeadsUpDisplay.h"
#include "flight/Weapon.h"
#include "flight/hud_placement.h"
#include "flow/mode_records.h"
#include "flow/spot_draw.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace ovr::flight {
namespace {

void setActive(Ref<Object>& o, bool on) {
  if (Object* obj = o.get()) obj->setActive(on);
}

}  // namespace

void StrikeMission::onFirstFrame() {
  placeAtSpots(engine(), Scattered, ScatterSpots);
  engine().forEachWithTag("GroundTarget", [this](Object& o) {
    targets_.emplace_back(&o);
    return true;
  });
  total = static_cast<int>(targets_.size());
  seen_.reserve(Markers.size());
  placed_.reserve(Markers.size());
  shows_.assign(Markers.size(), 0);
  setActive(DefeatPanel, false);
  setActive(ResultPanel, false);
  showCount();
}

void StrikeMission::onFrame() {
  if (wrecked || finished) {
    for (Ref<Image>& m : Markers)
      if (Image* i = m.get()) i->object().setActive(false);
    return;
  }
  elapsed += engine().time().deltaTime;
  int standing = 0;
  for (const Ref<Object>& t : targets_) standing += t.get() && !t.get()->removalPending() ? 1 : 0;
  destroyed = total - standing;
  showCount();
  placeMarkers();
  if (destroyed < total) return;
  const Rigidbody* body = getComponent<Rigidbody>();
  const Vec3 at = transform().position();
  const bool onRunway = at.x >= RunwayX.x && at.x <= RunwayX.y && at.z >= RunwayZ.x && at.z <= RunwayZ.y;
  if (body && onRunway && at.y < 5 && body->velocity().length() < StopSpeed) finish(true);
}

void StrikeMission::onContactBegin(const Contact& contact) {
  if (wrecked || finished) return;
  // A store let go this moment is no ground.
  if (contact.otherObject && contact.otherObject->getComponent<Weapon>()) return;
  const Rigidbody* body = getComponent<Rigidbody>();
  // The solver may already have stopped the body by the time the touch is told: the speed
  // the two met at counts too.
  const float sink = std::max(body ? -body->velocity().y : 0.0f, std::fabs(contact.relativeVelocity.y));
  // Banked or pitched: how far the wings stand from level.
  const float bank = angleBetween(transform().up(), Vec3::up());
  if (sink <= MaxSinkRate && bank <= MaxBank) return;
  wrecked = true;
  if (Object* blast = Wreck.get()) {
    blast->transform().setParent(nullptr, true);
    blast->setActive(true);
  }
  if (Airplane* a = plane.get()) {
    a->throttle = 0;
    a->setEnabled(false);
  }
  if (destroyed == total) {
    finish(false);
    return;
  }
  for (Ref<Object>& o : HideAtEnd) setActive(o, false);
  setActive(DefeatPanel, true);
  if (Text* t = Objective.get()) t->setText("Crashed: the aircraft is lost");
}

namespace {

// Apart by a margin, so a mark placed a frame late (the cross follows the camera) still clears.
bool meet(const ScreenRect& a, const ScreenRect& b, float margin) {
  return a.min.x < b.max.x + margin && b.min.x < a.max.x + margin && a.min.y < b.max.y + margin &&
         b.min.y < a.max.y + margin;
}

}  // namespace

void StrikeMission::placeMarkers() {
  Camera* camera = camera_.get();
  if (!camera || !camera->isActiveAndEnabled()) camera_ = camera = Camera::main(engine());
  seen_.clear();
  for (size_t i = 0; i < Markers.size(); ++i) {
    Image* marker = Markers[i].get();
    if (!marker) continue;
    const Object* target = i < targets_.size() ? targets_[i].get() : nullptr;
    Vec3 p{};
    if (target && camera) p = camera->worldToScreenPoint(target->transform().position());
    const bool seen = target && !target->removalPending() && camera && p.z > 0;
    shows_[i] = 0;
    if (seen && seen_.size() < seen_.capacity()) seen_.push_back({i, p});
  }
  std::sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) { return a.screen.z < b.screen.z; });
  // Where the aim marks stand this frame: along the nose and along the flight path, as the head-up
  // display puts them.
  struct Aim {
    Image* mark;
    ScreenRect box;
    bool seen, covered;
  } aims[2] = {{Cross.get(), {}, false, false}, {FlightPath.get(), {}, false, false}};
  if (const Airplane* a = plane.get(); a && camera) {
    const Transform& t = a->transform();
    const Rigidbody* body = a->rigidbody();
    const Vec3 along[2] = {t.forward(), body ? body->velocity().normalized() : Vec3{}};
    for (int k = 0; k < 2; ++k) {
      if (!aims[k].mark) continue;
      const Vec3 p = camera->worldToScreenPoint(t.position() + along[k] * HeadsUpDisplay::kProjectionDistance);
      aims[k].seen = p.z > 0;
      aims[k].box = boxOnScreen(*aims[k].mark, p, engine());
    }
  }
  placed_.clear();
  for (const Seen& s : seen_) {
    Image& marker = *Markers[s.marker].get();
    const ScreenRect box = boxOnScreen(marker, s.screen, engine());
    const float margin = 0.1f * box.size().x;
    bool hidden = false;
    for (const ScreenRect& other : placed_) hidden = hidden || meet(box, other, margin);
    if (hidden) continue;
    shows_[s.marker] = 1;
    placeOnScreen(marker, s.screen, engine());
    placed_.push_back(box);
    for (Aim& aim : aims) aim.covered = aim.covered || (aim.seen && meet(box, aim.box, margin));
  }
  for (size_t i = 0; i < Markers.size(); ++i)
    if (Image* marker = Markers[i].get()) marker->object().setActive(shows_[i] != 0);
  for (const Aim& aim : aims)
    if (aim.mark) aim.mark->object().setActive(!aim.covered);
}

void StrikeMission::finish(bool landed) {
  finished = true;
  // The strike is over: the aircraft stands with its engine off and its brakes on, and its
  // read-outs, drawn by its own frame, would otherwise run over the result panel.
  if (Airplane* a = plane.get(); a && a->enabled()) {
    a->throttle = 0;
    if (Engine* e = a->engine.get()) e->throttle = 0;
    for (Ref<WheelCollider>& w : a->brakes)
      if (WheelCollider* wheel = w.get()) wheel->brakeTorque = a->brakeTorque;
    a->setEnabled(false);
  }
  earned = total * CashPerTarget + (landed ? LandingBonus : 0);
  SettingsStore& store = engine().store();
  payIntoWallet(store, earned);
  const bool best = landed && keepBestTime(store, kBestKey, elapsed);
  for (Ref<Object>& o : HideAtEnd) setActive(o, false);
  if (Text* t = ResultTime.get()) t->setText("Time " + clockText(elapsed));
  if (Text* t = ResultCash.get())
    t->setText("Cash earned " + cashText(earned) + (landed ? " with the landing bonus" : ""));
  if (Text* t = ResultBest.get())
    t->setText(!landed ? std::string("Aircraft lost: no landing bonus")
               : best  ? std::string("A new best time")
                       : "Best " + clockText(bestTime(store, kBestKey)));
  setActive(ResultPanel, true);
  if (Text* t = Objective.get()) t->setText("Strike complete");
}

void StrikeMission::showCount() {
  if (destroyed == shown_) return;
  shown_ = destroyed;
  if (Text* c = Counter.get()) c->setText("Targets " + std::to_string(destroyed) + "/" + std::to_string(total));
  if (Text* t = Objective.get())
    t->setText(destroyed < total ? "Destroy every target" : "All down: land on the runway for a bonus");
}

}  // namespace ovr::flight
