// Wheel models on the landing gear: one copy of a template per wheel, kept at
// the wheel's pose as the suspension and the roll move it.
#pragma once

#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/wheels.h"

namespace ovr::flight {

class GearVisuals : public Component {
 public:
  List<Ref<WheelCollider>> wheels;
  Ref<Object> wheelVisualizerPrefab;

  const std::vector<std::pair<Ref<Object>, Ref<WheelCollider>>>& models() const { return wheelMap_; }

  void onAlive() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  std::vector<std::pair<Ref<Object>, Ref<WheelCollider>>> wheelMap_;
};

}  // namespace ovr::flight
