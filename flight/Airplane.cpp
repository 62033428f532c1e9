#include "flight/Airplane.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ovr::flight {
namespace {

constexpr float kStandardGravity = 9.81f;
constexpr float kKnotsPerMetrePerSecond = 1.94384f;

bool nearlyZero(float v) { return std::fabs(v) < 1e-6f; }

}  // namespace

void Airplane::onAlive() { rigidbody_ = getComponent<ovr::Rigidbody>(); }

void Airplane::warnMissing(bool present, const char* what) {
  if (!present) Component::engine().log().line("WARNING: " + object().name() + ": Airplane missing " + what + "!");
}

void Airplane::onFirstFrame() {
  warnMissing(bool(elevator), "elevator");
  warnMissing(bool(aileronLeft), "left aileron");
  warnMissing(bool(aileronRight), "right aileron");
  warnMissing(bool(rudder), "rudder");
  warnMissing(bool(engine), "engine");

  DebugLog& log = Component::engine().log();
  if (Component::engine().input().hasAxis("Yaw")) {
    yawDefined = true;
  } else {
    log.line("WARNING: Input Axis Yaw is not set up in the input settings");
    log.line("WARNING: " + object().name() + ": \"Yaw\" axis not defined in Input Manager. Rudder will not work correctly!");
  }
}

void Airplane::onFrame() {
  ovr::Engine& runtime = Component::engine();
  const Input& in = runtime.input();
  const float dt = runtime.time().deltaTime;

  if (ControlSurface* s = elevator.get()) s->Deflection(-in.axis("Vertical"));
  if (ControlSurface* s = aileronLeft.get()) s->Deflection(-in.axis("Horizontal"));
  if (ControlSurface* s = aileronRight.get()) s->Deflection(in.axis("Horizontal"));
  if (ControlSurface* s = rudder.get(); s && yawDefined) s->Deflection(in.axis("Yaw"));

  if (Engine* e = engine.get()) {
    throttle += in.axis("Fire1") * dt;
    throttle -= in.axis("Fire2") * dt;
    throttle = clamp01(throttle);
    e->throttle = throttle;
  }
  const float brake = throttle <= 0 ? brakeTorque : 0;
  for (Ref<WheelCollider>& w : brakes)
    if (WheelCollider* wheel = w.get()) wheel->brakeTorque = brake;

  if (!weapons.empty() && in.buttonDown("Fire3")) ReleaseStores();
  drawReadouts();
}

void Airplane::ReleaseStores() {
  ovr::Rigidbody* body = rigidbody_.get();
  for (size_t i = 0; i < weapons.size(); ++i) {
    WeaponDropper* station = weapons[i].get();
    if (!station) continue;
    const Vec3 at = station->transform().position();
    station->Release(body ? body->velocityAtPoint(at) : Vec3{});
  }
}

float Airplane::CalculatePitchG() const {
  const ovr::Rigidbody* body = rigidbody_.get();
  if (!body) return 0;
  const Transform& t = transform();
  const float forwardSpeed = t.inverseTransformDirection(body->velocity()).z;
  const float pitchRate = t.inverseTransformDirection(body->angularVelocity()).x;

  // A pitch rate near zero gets a huge radius instead of a division by zero, so the turning part
  // comes out as practically nothing.
  const float radius = nearlyZero(pitchRate) ? std::numeric_limits<float>::max() : forwardSpeed / pitchRate;
  // The radius is also near zero when forward speed is, and dividing by it could then give 0 / 0.
  float centripetal = nearlyZero(radius) ? 0.0f : forwardSpeed * forwardSpeed / radius;
  centripetal /= -kStandardGravity;
  const float gravity = t.up().y * (worldGravity(Component::engine()).y / -kStandardGravity);
  return centripetal + gravity;
}

void Airplane::drawReadouts() {
  auto* labels = Component::engine().service<ImmediateLabels>();
  if (!labels) return;
  const ovr::Rigidbody* body = rigidbody_.get();
  const float speed = body ? body->velocity().length() : 0.0f;
  char text[64];
  const Color white{1, 1, 1, 1};
  std::snprintf(text, sizeof text, "Speed: %.1f knots", speed * kKnotsPerMetrePerSecond);
  labels->label({10, 40}, text, 16, white);
  std::snprintf(text, sizeof text, "Throttle: %.1f%%", throttle * 100);
  labels->label({10, 60}, text, 16, white);
  std::snprintf(text, sizeof text, "G Load: %.1f G", CalculatePitchG());
  labels->label({10, 80}, text, 16, white);
}

}  // namespace ovr::flight
