// A zombie's groans: its voice plays the groan now and then, at a gap drawn
// from the shared random numbers, so a crowd does not groan in step.
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class ZombieVoice : public Component {
 public:
  Ref<AudioSource> Voice;  // a source placed in the world, at the zombie's head
  float minGap = 3;        // seconds between groans, at least
  float maxGap = 8;        // and at most

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void drawNext();
  float next_ = 0;
};

}  // namespace ovr
