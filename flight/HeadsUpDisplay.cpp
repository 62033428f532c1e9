/*
 * Projects two points in the world through the main camera and moves the marker images to where
 * they appear. onFirstFrame only warns about references that are not set; onFrame checks them
 * again and skips what it lacks.
 */
#include "flight/HeadsUpDisplay.h"

#include "platform/engine.h"

namespace ovr::flight {
namespace {

// The walk does not stop at the first canvas, so with nested canvases the outermost one is
// returned, and null if there is none.
const Canvas* canvasAbove(const Object& o) {
  const Canvas* found = nullptr;
  for (const Object* p = &o; p; p = p->parent())
    if (const Canvas* c = p->getComponent<Canvas>()) found = c;
  return found;
}

}  // namespace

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

// Markers sit in the canvas's reference pixels, from its bottom-left corner.
void HeadsUpDisplay::place(Image& marker, Vec3 worldPoint, const Camera& camera) {
  UiRect* rect = marker.getComponent<UiRect>();
  if (!rect) return;
  const Vec3 screen = camera.worldToScreenPoint(worldPoint);
  const Canvas* canvas = canvasAbove(marker.object());
  const float scale = canvas ? canvas->scale(engine().input().screenSize()) : 1.0f;
  rect->setAnchors({0, 0}, {0, 0});
  // Screen pixels are divided by the canvas scale: at scale 2, screen x 960 becomes 480. A scale
  // that is not positive counts as 1, which avoids dividing by zero.
  rect->setPosition(Vec2{screen.x, screen.y} / (scale > 0 ? scale : 1.0f));
}

}  // namespace ovr::flight
