/*
 * Splits the work in two: onFrame turns the stored offset, and onPhysicsStep places the camera at
 * target plus offset. A key or swipe therefore shows at the next physics step.
 */
#include "cameras/CameraMator.h"

#include <cmath>

#include "platform/engine.h"

namespace ovr {

void CameraMator::onFirstFrame() { offset = Vec3{0, yoffset, -distance}; }

void CameraMator::SlideCamera(bool left) { offset = Quat::angleAxis(left ? 90.0f : -90.0f, Vec3::up()) * offset; }

void CameraMator::onFrame() {
  const Input& in = engine().input();
  if (in.keyDown(Key::Left)) SlideCamera(true);
  else if (in.keyDown(Key::Right)) SlideCamera(false);
  if (in.keyDown(Key::Mouse0) || in.keyDown(Key::Mouse1)) TouchPlsitoin = in.pointer();
  if (in.keyUp(Key::Mouse0) || in.keyUp(Key::Mouse1)) {
    // Start minus end, so a swipe from 300 to 600 gives -300: past the 200 limit and negative,
    // hence a left turn.
    const float dx = TouchPlsitoin.x - in.pointer().x;
    // A swipe to the right turns the offset by +90 degrees.
    if (std::fabs(dx) > SwipResistins) SlideCamera(dx < 0);
  }
}

void CameraMator::onPhysicsStep() {
  const Vec3 target = LookAt->transform().position();
  desardPositon = target + offset;
  // At the default 7.5 the clamp gives 1, so the camera lands on the wanted position in one step;
  // values below 1 ease it.
  transform().setPosition(lerp(transform().position(), desardPositon, clamp01(smarthSpeed)));
  transform().lookAt(target + Vec3::up());
}

}  // namespace ovr
