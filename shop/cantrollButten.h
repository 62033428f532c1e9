// Inside the browsing view: the gun arrows and gun buy button while
// `toggleGun` is on, the car arrows and car buy button while it is off.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class cantrollButten : public Component {
 public:
  Ref<Toggle> toggleGun;
  List<Ref<Object>> NextGun;             // the two gun arrows
  List<Ref<Object>> NextCar;             // the two car arrows
  List<Ref<Object>> buttonHadneAndShow;  // 0: the gun buy button, 1: the car buy button

  void onFrame() override;
};

}  // namespace ovr
