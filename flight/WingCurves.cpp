#include "flight/WingCurves.h"

namespace ovr::flight {

WingCurves::WingCurves() : lift(defaultLift()), drag(defaultDrag()) {}

// Flat tangents at every key: the curves ease between keys, peaking exactly on them.
Curve WingCurves::defaultLift() {
  return Curve({{0, 0}, {16, 1.1f}, {20, 0.6f}, {135, -1}, {160, -0.6f}, {164, -1.1f}, {180, 0}});
}

Curve WingCurves::defaultDrag() { return Curve({{0, 0.025f}, {90, 1}, {180, 0.025f}}); }

}  // namespace ovr::flight
