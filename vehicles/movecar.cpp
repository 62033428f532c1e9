/*
 * Turns the held-button flags into wheel commands in the physics step and places the camera in the
 * frame step. The physics step runs in a fixed order: motor and steering first, then the models
 * and gauge that read the wheels, and the brake last. The two steps share no state beyond the
 * car's own transform.
 */
#include "vehicles/movecar.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render.h"

namespace ovr {

float movecar::speedRotrt() const { return wc[1]->radius * kPi * wc[1]->rpm() * 60 / 1000; }

float movecar::SpeedSound() const { return wc[1]->radius * kPi * wc[1]->rpm() * 60 / 34000; }

float movecar::enginePitch(float pitchValue) {
  if (pitchValue >= 2) return 2;
  if (pitchValue <= -1) return 1;
  return pitchValue;
}

void movecar::updatesteer() {
  for (size_t i = 0; i < wc.size(); ++i) {
    Vec3 position;
    Quat rotation;
    wc[i]->getWorldPose(position, rotation);
    wct[i]->transform().setPositionAndRotation(position, rotation);
  }
}

// brake() comes after drive() so that it has the last word: with gas and brake both held, the
// motor torque ends at 0.
void movecar::onPhysicsStep() {
  drive();
  turnWheelModels(engine().time().fixedDeltaTime);
  const float v = speedRotrt();
  showSpeed(v);
  // Dividing by 34 gives the same value as SpeedSound(): 68 reaches the cap of 2.
  audioSource->setPitch(enginePitch(v / 34));
  brake();
}

void movecar::drive() {
  if (UpCar) {
    for (auto& w : wc) w->motorTorque = moveUp;
  } else if (wc[1]->motorTorque >= kCoastShare) {
    for (auto& w : wc) w->motorTorque = kCoastShare * moveUp;
  }
  // Tested after the gas, so reverse wins when both are held.
  if (DownCar)
    for (auto& w : wc) w->motorTorque = -moveDown;
  const float angle = Right ? steer : Left ? -steer : 0;
  wc[0]->steerAngle = angle;
  wc[3]->steerAngle = angle;
}

void movecar::turnWheelModels(float step) {
  // At 60 rpm and a step of 0.02 s the model turns 7.2 degrees.
  for (size_t i = 0; i < wc.size(); ++i)
    wct[i]->transform().rotate(Vec3::right(), wc[i]->rpm() / 60 * 360 * step, Space::Self);
  for (size_t i : {size_t{0}, size_t{3}}) {
    Transform& model = wct[i]->transform();
    const Vec3 e = model.localEulerAngles();
    model.setLocalEulerAngles({e.x, wc[i]->steerAngle - e.z, e.z});
  }
}

void movecar::showSpeed(float v) {
  speedK->setValue(v);
  // The tint follows the value read back from the gauge, not v itself.
  const float shown = speedK->value();
  if (shown >= kRedFrom) ColorSpeed->setColor(kRed);
  else if (shown <= kYellowUpTo) ColorSpeed->setColor(kYellow);
}

void movecar::brake() {
  for (auto& w : wc) {
    if (breakCar) {
      w->brakeTorque = moveDown;
      w->motorTorque = 0;
    } else {
      w->brakeTorque = 0;
    }
  }
}

void movecar::onFrame() {
  // Uses the angle from before this frame's drag, and runs even when there is no main camera.
  pointcamiraRotet->transform().setRotation(Quat::angleAxis(CameraAngleY + 180, Vec3::up()));
  const Vec2 drag = TouchField->TouchDist;
  CameraAngleY += drag.x * CameraAngleSpeed;
  // A drag of 50 at the default 0.02 lowers the camera by 1, from 3 to 2.
  CameraPosY = std::clamp(CameraPosY - drag.y * CameraPosSpeed, kMinCameraY, kMaxCameraY);
  Camera* main = Camera::main(engine());
  if (!main) return;
  Transform& camera = main->transform();
  const Vec3 car = transform().position();
  camera.setPosition(car + Quat::angleAxis(CameraAngleY, Vec3::up()) * Vec3{0, CameraPosY, CameraPosZ});
  camera.lookAt(car + Vec3{0, kLookHeight, 0}, Vec3::up());
}

}  // namespace ovr
