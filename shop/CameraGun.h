// The gun view: while the toggle on this object is on, cameras 0 and 1 are
// switched off and camera 2 on.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class CameraGun : public Component {
 public:
  Ref<Toggle> toggle;  // found on this object on the first frame
  List<Ref<Object>> Cameras;

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
