#include "flow/GaugeWhileValue.h"

namespace ovr {

void GaugeWhileValue::onFrame() {
  const bool carries = Gauge->value() > Gauge->minValue() + Threshold;
  for (auto& part : Parts)
    if (part->activeSelf() != carries) part->setActive(carries);
}

}  // namespace ovr
