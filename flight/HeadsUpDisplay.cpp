#include "flight/HeadsUpDisplay.h"

#include "flight/hud_placement.h"
#include "platform/engine.h"

namespace ovr::flight {

void HeadsUpDisplay::onFirstFrame() {
  DebugLog& log = engine().log();
  const std::string& name = object().name();
  if (!plane) log.line("WARNING: " + name + ": HeadsUpDisplay has no reference plane to pull information form!");
  if (!fpm) log.line("WARNING: " + name + ": HeadsUpDisplay has no flight path marker to position!");
  if (!cross) log.line("WARNING: " + name + ": HeadsUpDisplay has no cross to position!");
}

void HeadsUpDisplay::onFrame() {
  const Airplane* aircraft = plane.get();
  if (!aircraft) return;
  // The main camera is looked up again only when the one found goes away.
  Camera* camera = camera_.get();
  if (!camera || !camera->isActiveAndEnabled()) camera_ = camera = Camera::main(engine());
  if (!camera) return;
  const Transform& t = aircraft->transform();
  if (Image* c = cross.get()) place(*c, t.position() + t.forward() * kProjectionDistance, *camera);
  if (Image* m = fpm.get()) {
    const ovr::Rigidbody* body = aircraft->rigidbody();
    // Without a body the heading is zero, which puts the projected point at the aircraft's own
    // position.
    const Vec3 heading = body ? body->velocity().normalized() : Vec3{};
    place(*m, t.position() + heading * kProjectionDistance, *camera);
  }
}

void HeadsUpDisplay::place(Image& marker, Vec3 worldPoint, const Camera& camera) {
  placeOnScreen(marker, camera.worldToScreenPoint(worldPoint), engine());
}

}  // namespace ovr::flight
