// Shows the moment an ambush opens fire: when the soldiers' common fire switch
// goes on, the alarm's object (a flare with its bang and light) is switched
// on, once; it stays up for `seconds`, then goes out.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace ovr {

class AmbushAlarm : public Component {
 public:
  Ref<Object> Flare;
  float seconds = 6;
  bool sprung = false;  // output: the ambush has opened fire

  void onFrame() override;

 private:
  float outAt_ = 0;
};

}  // namespace ovr
