// A cone of vision: five times a second it lists the colliders of the target
// layers within viewRadius and strictly within half of viewAngle of its
// forward axis that no collider of the obstacle layers hides. Between two
// searches the list keeps the last result.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class Collider;

class FieldOfView2 : public Component {
 public:
  static constexpr float kSearchPeriod = 0.2f;

  float viewRadius = 0;
  float viewAngle = 0;  // degrees, the whole opening
  int targetMask = 0;   // layer bits
  int obstacleMask = 0;
  // One entry per collider seen: a target with two colliders in the mask is listed twice.
  List<Ref<Object>> visibleTargets;

  void onFirstFrame() override;
  // Draws the cone and what it sees while the debug drawing is on.
  void onFrame() override;

  // (sin, 0, cos) of the angle; unless global, the object's own yaw is added first.
  Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;
  void FindVisibleTargets();

 private:
  std::vector<Collider*> inRadius_;
};

}  // namespace ovr
