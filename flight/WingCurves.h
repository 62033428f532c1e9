// The lift and drag coefficients of a wing by its angle of attack (degrees,
// 0 to 180): a data asset that many wings share. Scenes keep one on a template
// (scenes/templates/wing_curves.json) and name it from each wing's `wing` field.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/curve.h"

namespace ovr::flight {

class WingCurves : public Component {
 public:
  std::string description;
  // A new asset holds a wing that stalls past 16 degrees and lifts the other way in reverse flow.
  Curve lift;
  Curve drag;

  WingCurves();

  float GetLiftAtAaoA(float aoa) const { return lift.evaluate(aoa); }
  float GetDragAtAaoA(float aoa) const { return drag.evaluate(aoa); }
  void SetLiftCurve(std::vector<Curve::Key> keys) { lift = Curve(std::move(keys)); }

  // The curves of a new asset.
  static Curve defaultLift();
  static Curve defaultDrag();
};

}  // namespace ovr::flight
