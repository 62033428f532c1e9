// Lifetime of a short-lived object: removed Damege seconds after its first
// frame, or hidden and removed at once when it touches a body tagged "tovu".
#pragma once

#include "platform/component.h"

namespace ovr {

class Destro : public Component {
 public:
  float Damege = 0;

  void onFrame() override;
  void onContactBegin(const Contact& contact) override;
};

}  // namespace ovr
