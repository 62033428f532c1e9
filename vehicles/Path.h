// A closed loop of waypoints for the computer cars: its descendants, in
// hierarchy order. `nodes` and the line colour serve only the scene editor's drawing.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ovr {

class Path : public Component {
 public:
  Color lineColor{1, 1, 1, 1};
  List<Ref<Object>> nodes;
};

}  // namespace ovr
