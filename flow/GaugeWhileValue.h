// Shows a gauge only while it carries a value: a speed gauge of a car at rest
// is an empty frame, so its slider and the images that dress it stay hidden
// until the reading rises above the slider's minimum by Threshold.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ui.h"

namespace ovr {

class GaugeWhileValue : public Component {
 public:
  Ref<Slider> Gauge;        // the gauge read
  List<Ref<Object>> Parts;  // shown and hidden with it: the slider's object, its tint, its frame
  float Threshold = 0;      // in the slider's own units, above its minimum

  void onFrame() override;
};

}  // namespace ovr
