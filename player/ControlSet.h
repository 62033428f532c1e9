// One way of playing a scene: the objects (controls, a camera) and the
// components (a character's controller) that are live while it is chosen.
// show() switches every other set of the scene off and this one on, so a
// button can hand the player from the soldier to the scope or the buggy.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class ControlSet : public Component {
 public:
  List<Ref<Object>> objects;
  List<Ref<Component>> components;
  bool shownAtStart = false;

  void onFirstFrame() override;
  void show();
  bool shown() const { return shown_; }

 private:
  void setLive(bool on);
  bool shown_ = false;
};

}  // namespace ovr
