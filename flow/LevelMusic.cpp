#include "flow/LevelMusic.h"

#include "flow/LevelManeger.h"
#include "platform/audio.h"

namespace ovr {

void LevelMusic::onAlive() {
  if (LevelManeger::LevelF + 1 != finalLevel || finalClip.empty()) return;
  AudioSource* music = getComponent<AudioSource>();
  if (!music || music->clip == finalClip) return;
  // Whether the source has started yet or not, it plays the final track from its start.
  bool playing = music->isPlaying();
  music->setClip(finalClip);
  if (playing) music->play();
}

}  // namespace ovr
