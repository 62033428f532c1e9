// The head-up display's two markers: the boresight cross where the nose points
// and the flight path marker where the aircraft is going, each placed where the
// main camera sees a point 500 units out along that direction.
#pragma once

#include "flight/Airplane.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace ovr::flight {

class HeadsUpDisplay : public Component {
 public:
  static constexpr float kProjectionDistance = 500;

  Ref<Airplane> plane;
  Ref<Image> fpm;
  Ref<Image> cross;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void place(Image& marker, Vec3 worldPoint, const Camera& camera);

  Ref<Camera> camera_;
};

}  // namespace ovr::flight
