#include "enemies/HeadBar.h"

#include "platform/engine.h"
#include "platform/render.h"

namespace ovr {
namespace {

// Where a bar goes while its head is behind the camera.
constexpr Vec2 kOffScreen{-10000, -10000};

}  // namespace

void HeadBar::onFirstFrame() {
  // Climbs from the bar's own object through its parents and stops at the nearest Canvas.
  for (Object* o = &Bar->object(); o && !canvas_; o = o->parent()) canvas_ = o->getComponent<Canvas>();
}

void HeadBar::onAfterFrame() {
  UiRect& bar = *Bar;
  const Camera* camera = Camera::main(engine());
  if (!camera || !canvas_) return;
  const Vec3 screen = camera->worldToScreenPoint(Head->transform().position());
  const bool unhurt = Fill && Fill->fillAmount() >= 1;
  if (screen.z <= 0 || unhurt) {
    bar.setPosition(kOffScreen);
    return;
  }
  const float scale = canvas_->scale(engine().input().screenShape());
  bar.setAnchors({0, 0}, {0, 0});
  bar.setPosition(Vec2{screen.x, screen.y} * (1 / scale));
}

}  // namespace ovr
