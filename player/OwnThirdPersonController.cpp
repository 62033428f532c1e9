#include "player/OwnThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "player/Shootable.h"

namespace ovr {
namespace {

Quat yaw(float degrees) { return Quat::angleAxis(degrees, Vec3::up()); }

}  // namespace

void OwnThirdPersonController::onFirstFrame() {
  anim_ = object().getComponentInChildren<CharacterAnimation>();
  body_ = getComponent<Rigidbody>();
  muzzleFlash_ = object().getComponentInChildren<ParticleEffect>();
  CapCollider = getComponent<CapsuleCollider>();
}

void OwnThirdPersonController::onFrame() {
  if (!carController) {
    walk();
    shoot();
    jump();
    crouch();
  }
  car();
}

void OwnThirdPersonController::placeCamera(Vec3 at, Vec3 lookAt) const {
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  cam->transform().setPosition(at);
  cam->transform().lookAt(lookAt, Vec3::up());
}

void OwnThirdPersonController::walk() {
  const Vec2 stick = LeftJoystick->deflection();
  const Vec3 j{stick.x, 0, stick.y};
  const Vec3 m = yaw(CameraAngleY + 180) * j * kWalkSpeed;
  Rigidbody& body = *body_;
  body.setVelocity({m.x, body.velocity().y, m.z});

  // With the stick released the nudge forward makes the angle 0: it faces along the camera's yaw + 180.
  const Vec3 facing = j.normalized() + Vec3::forward() * 0.0001f;
  const float a = std::atan2(facing.x, facing.z) * kRadToDeg;
  transform().setRotation(yaw(CameraAngleY + a + 180));

  const Vec2 touch = TouchField->TouchDist;
  CameraAngleY += touch.x * CameraAngleSpeed;
  CameraPosY = std::clamp(CameraPosY - touch.y * CameraPosSpeed, 0.0f, 5.0f);

  const Vec3 at = transform().position();
  placeCamera(at + yaw(CameraAngleY) * Vec3{0, CameraPosY, 4}, at + Vec3::up() * 2);
}

void OwnThirdPersonController::shoot() {
  Cooldown -= engine().time().deltaTime;
  ParticleEffect* flash = muzzleFlash_.get();
  if (Cooldown < 0 && flash) flash->stop();
  CharacterAnimation* anim = anim_.get();

  if (!ShootButton->Pressed) {
    const float s = body_->velocity().length();
    if (!anim) return;
    if (s > 3) anim->run();
    else if (s > 0.5f) anim->walk();
    else anim->idle();
    return;
  }
  if (anim) {
    anim->selectWeaponSet("Rifle");
    anim->attack();
  }
  if (Cooldown > 0) return;
  Cooldown = kShotCooldown;
  if (flash) flash->play();
  // The ray from the main camera through the centre of the screen.
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  const Vec2 screen = engine().input().screenSize();
  const Vec3 through = cam->screenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, 1});
  const Vec3 origin = cam->transform().position();
  RaycastHit hit;
  if (!raycast(engine(), origin, (through - origin).normalized(), INFINITY, kAllLayers, hit)) return;
  if (!hit.object || !hit.object->getComponent<Shootable>()) return;
  // A Shootable is expected to carry a rigid body: without one the shot fails here, where it is used.
  Rigidbody& pushed = *Ref<Rigidbody>(hit.object->getComponent<Rigidbody>());
  const Vec3 from = flash ? flash->transform().position() : transform().position();
  pushed.addForceAtPosition((hit.point - from).normalized() * kPushForce, hit.point);
}

void OwnThirdPersonController::jump() {
  RaycastHit hit;
  const bool grounded = raycast(engine(), transform().position() + Vec3::up() * 0.05f, -Vec3::up(), 0.1f, kAllLayers, hit);
  if (!JumpButton->Pressed || !grounded) return;
  Rigidbody& body = *body_;
  const Vec3 v = body.velocity();
  body.setVelocity({v.x, JumpForce, v.z});
  if (CharacterAnimation* anim = anim_.get()) anim->jump();
}

void OwnThirdPersonController::crouch() {
  const bool p = CrouchButton->Pressed || engine().input().key(Key::C);
  CapsuleCollider& capsule = *CapCollider;
  if (p && !isCrouching) {
    capsule.height = 0.5f;
    capsule.center = {capsule.center.x, 0.25f, capsule.center.z};
    isCrouching = true;
    if (CharacterAnimation* anim = anim_.get()) anim->crouch(true);
  }
  if (isCrouching && !p) {
    RaycastHit hit;
    // No head room: it stays down until it has moved out from under the ceiling.
    if (raycast(engine(), transform().position(), Vec3::up(), 2, kAllLayers, hit)) return;
    capsule.height = 1;
    capsule.center = {capsule.center.x, 0.5f, capsule.center.z};
    isCrouching = false;
    if (CharacterAnimation* anim = anim_.get()) anim->crouch(false);
  }
}

void OwnThirdPersonController::car() {
  if (CarDrive* drive = carController.get()) {
    const Vec2 stick = LeftJoystick->deflection();
    const Input& in = engine().input();
    const float steering = stick.x + in.axis("Horizontal");
    const float accel = stick.y + in.axis("Vertical");
    // The car's foot brake takes 0..1: the pedal is the pull back while the car still rolls forward.
    const float footBrake = drive->currentSpeed() > 0.5f ? std::max(0.0f, -accel) : 0.0f;
    drive->move(steering, accel, footBrake, 0);
    const Transform& carAt = drive->transform();
    transform().setPosition(carAt.position());
    body_->setVelocity({});
    placeCamera(carAt.position() + carAt.rotation() * Vec3{0, 7, -10}, carAt.position() + Vec3::up() * 2);
    if (CarButton->Pressed) {
      CarButton->Pressed = false;
      carController = nullptr;
      if (CharacterAnimation* anim = anim_.get()) anim->setBodyVisible(true);
      // Out beside the door, so the capsule does not come back inside the car's body.
      transform().setPosition(carAt.position() + carAt.right() * -kCarReach);
      CapCollider->setColliderEnabled(true);
    }
    return;
  }
  if (!CarButton->Pressed) return;
  CarButton->Pressed = false;
  overlapSphere(engine(), transform().position(), kCarReach, kAllLayers, inReach_);
  for (Collider* c : inReach_) {
    // The car's colliders may sit on its children: the drive is on the car's own object.
    for (Transform* t = &c->transform(); t; t = t->parent())
      if (CarDrive* drive = t->object().getComponent<CarDrive>()) {
        carController = drive;
        if (CharacterAnimation* anim = anim_.get()) anim->setBodyVisible(false);
        // Carried along inside the car: its capsule would fight the car's body.
        CapCollider->setColliderEnabled(false);
        break;
      }
  }
}

}  // namespace ovr
