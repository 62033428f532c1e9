// A store hanging on a weapon station: it rides along, motor off and trail
// hidden, until fired; then it flies on its own with the velocity it was given,
// tumbling a little, motor lit and trail shown.
#pragma once

#include "flight/Engine.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace ovr::flight {

class Weapon : public Component {
 public:
  static constexpr float kTumbleDegreesPerSecond = 15;

  Ref<ParticleEffect> trail;
  // Hides Component::engine() inside this class, as on the aircraft.
  Ref<Engine> engine;

  ovr::Rigidbody* rigidbody() const { return rigidbody_.get(); }

  void Fire(Vec3 velocity);

  void onAlive() override;
  void onFirstFrame() override;

 private:
  Ref<ovr::Rigidbody> rigidbody_;
};

}  // namespace ovr::flight
