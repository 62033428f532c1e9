/*
 * Turns a held pointer into a per-frame movement in TouchDist, and copies the press state to
 * CameraCantrool::CamreaTach every frame.
 */
#include "player/FixedTouchField.h"

#include "cameras/CameraCantrool.h"
#include "platform/engine.h"
#include "platform/player_settings.h"

namespace ovr {

void FixedTouchField::onPointerDown(const PointerEvent& e) {
  Pressed = true;
  PointerId = e.pointerId;
  // Starting at the press position keeps the gap from the previous touch out of the first
  // movement.
  PointerOld = e.position;
}

void FixedTouchField::onPointerUp(const PointerEvent&) {
  Pressed = false;
  TouchDist = {};
}

void FixedTouchField::onFrame() {
  CameraCantrool::CamreaTach = Pressed;
  if (!Pressed) {
    TouchDist = {};
    return;
  }
  const Input& in = engine().input();
  Vec2 q = PointerId >= 0 && PointerId < in.touchCount() ? in.touch(PointerId).position : in.pointer();
  TouchDist = q - PointerOld;
  PointerOld = q;
  // The player's sensitivity and invert-Y setting (1 and off leave the movement as it is).
  if (const PlayerSettings* s = engine().service<PlayerSettings>()) {
    // Only TouchDist is scaled, PointerOld stays raw: (10, -5) at sensitivity 2 with invertY
    // becomes (20, 10).
    TouchDist = TouchDist * s->touchSensitivity;
    if (s->invertY) TouchDist.y = -TouchDist.y;
  }
}

}  // namespace ovr
