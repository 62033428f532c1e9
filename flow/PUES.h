// The pause switch: the toggle on means play, off means pause. The time scale
// follows the toggle one frame late, from the flag the last frame left.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace ovr {

class PUES : public Component {
 public:
  static inline bool PUSE = false;

  Ref<Image> Puse;
  Ref<Toggle> Stop;

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
