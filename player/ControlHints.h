// One line that says what a control does: the line of the control held now,
// and while none is held each shown control's line in turn, `Spell` seconds
// each, so a new player reads them all without pressing anything.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class ControlHints : public Component {
 public:
  Ref<Text> Line;
  List<Ref<Object>> Controls;  // each with a FixedButton, or a hold axis binding's button
  List<std::string> Hints;     // one per control, in the same order
  float Spell = 3;

  void onFrame() override;

 private:
  int turn_ = 0;
  float shownFor_ = 0;
};

}  // namespace ovr
