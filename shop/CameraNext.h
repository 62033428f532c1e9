// A camera counter: while it reads 0 the scene's main camera is kept on; a
// count of 2 comes back to 0 on the next frame.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class CameraNext : public Component {
 public:
  List<Ref<Object>> Camera;  // entry 0 becomes the object tagged "MainCamera"
  int Namber = 0;

  void onFirstFrame() override;
  void onFrame() override;

  void Cameranext() { ++Namber; }
};

}  // namespace ovr
