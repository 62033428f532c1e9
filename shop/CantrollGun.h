// CantrollGun: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class CantrollGun : public Component {
 public:
  static inline int numbreGun = 0;
  static inline int numbreGunChange = 0;
};

}  // namespace ovr
