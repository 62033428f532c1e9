// CameraCantrool: its globals; its behaviour comes with its subsystem.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class CameraCantrool : public Component {
 public:
  static inline bool CamreaTach = false;
};

}  // namespace ovr
