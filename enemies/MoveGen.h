// A turning mount: its body and its gun part keep turning toward the first
// object tagged "Enemy", found again every frame, at a rate that depends on the frame's length.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class MoveGen : public Component {
 public:
  static constexpr float kTurnRate = 1000;  // times the frame's duration squared, degrees a frame

  Ref<Object> DistnionPoint;
  List<Ref<Object>> Enemys;
  Ref<Object> Gan;
  float AtackeEnemy = 0;  // the attack radius; the mount turns whatever the distance

  void onFrame() override;

 private:
  std::vector<Object*> found_;
};

}  // namespace ovr
