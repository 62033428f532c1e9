// A launcher: gives its own body a kick of launchSpeed along its forward axis,
// whatever the mass, on its first frame unless told to wait.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr::flight {

class Shooter : public Component {
 public:
  float launchSpeed = 0;  // metres per second
  bool launchOnStart = true;

  void Launch();
  void Launch(float speed) {
    launchSpeed = speed;
    Launch();
  }

  void onAlive() override;
  void onFirstFrame() override;

 private:
  Ref<ovr::Rigidbody> rigidbody_;
};

}  // namespace ovr::flight
