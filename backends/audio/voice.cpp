#include "backends/audio/voice.h"

#include <cmath>

namespace ovr::audio {

void renderVoice(Voice& voice, StereoGain target, double rateScale, float* out, int frames) {
  const Clip* clip = voice.clip.get();
  if (!voice.playing || clip == nullptr || clip->empty()) {
    voice.playing = false;
    return;
  }
  // Pitch 0 holds the voice where it is (paused), silent.
  if (frames <= 0 || rateScale <= 0) return;
  const float* s = clip->samples.data();
  const int n = clip->frameCount();
  const double length = double(n);
  StereoGain from = voice.rampFromLast ? voice.lastGain : target;
  const float stepL = (target.left - from.left) / float(frames);
  const float stepR = (target.right - from.right) / float(frames);
  double cursor = voice.cursor;
  int i = 0;
  // A silent clip only moves its cursor, exactly as its sound would.
  if (clip->silent()) {
    for (; i < frames; ++i) {
      if (cursor >= length) {
        if (!voice.loop) break;
        cursor = std::fmod(cursor, length);
      }
      cursor += rateScale;
    }
  }
  for (; i < frames; ++i) {
    if (cursor >= length) {
      if (!voice.loop) break;
      cursor = std::fmod(cursor, length);
    }
    int a = static_cast<int>(cursor);
    float frac = float(cursor - a);
    // Past the last sample a loop reads its start again; a one-shot reads silence.
    float next = a + 1 < n ? s[a + 1] : (voice.loop ? s[0] : 0.0f);
    float v = s[a] + (next - s[a]) * frac;
    out[2 * i] += v * (from.left + stepL * float(i));
    out[2 * i + 1] += v * (from.right + stepR * float(i));
    cursor += rateScale;
  }
  voice.cursor = cursor;
  voice.lastGain = target;
  voice.rampFromLast = true;
  if (i < frames) voice.playing = false;
}

}  // namespace ovr::audio
