/*
 * Adds the input axes and an optional joystick, turns the sum into a ground direction relative to
 * the main camera, and hands it each frame to the character found in onFirstFrame(). move() limits
 * its length to 1.
 */
#include "platform/character.h"
#include "platform/engine.h"
#include "platform/joystick.h"
#include "platform/render.h"

namespace ovr {

void ThirdPersonUserControl::onFirstFrame() { character_ = getComponent<ThirdPersonCharacter>(); }

void ThirdPersonUserControl::onFrame() {
  ThirdPersonCharacter* c = character_.get();
  if (!c) return;
  const Input& in = engine().input();
  float h = in.axis("Horizontal"), v = in.axis("Vertical");
  if (Joystick* stick = joystick.get()) {
    h += stick->Horizontal();
    v += stick->Vertical();
  }
  // Relative to where the camera looks, flattened onto the ground.
  Vec3 forward = Vec3::forward(), right = Vec3::right();
  if (Camera* cam = Camera::main(engine())) {
    const Vec3 f = cam->transform().forward();
    // A camera looking straight down has almost no flat direction, so the world axes stay in use.
    if (Vec3{f.x, 0, f.z}.length() > 0.01f) {
      forward = Vec3{f.x, 0, f.z}.normalized();
      right = Vec3{forward.z, 0, -forward.x};
    }
  }
  c->move(forward * v + right * h, in.key(Key::C), in.keyDown(Key::Space));
}

}  // namespace ovr
