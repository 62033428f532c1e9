// A world with the audio system over the audio fixtures, and measures of a recorded mix.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "backends/audio/wav_reader.h"
#include "backends/store/memory_store.h"
#include "engine/audio/audio_registry.h"
#include "engine/audio/audio_system.h"
#include "engine/debug_log.h"
#include "engine/world.h"

namespace ovr::test {

// Each test has its own files, so tests can run in parallel.
inline std::string audioTestFile(const std::string& suffix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return ::testing::TempDir() + "/audio_" + name + suffix;
}

struct AudioWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  // Before the world, which reports its last removals to it.
  AudioSystem audio{log};
  std::unique_ptr<World> world;

  explicit AudioWorld(const std::string& scene) {
    registerAudio(registry);
    world = std::make_unique<World>(registry, store, log, SceneCatalog(AUDIO_CONTENT_DIR));
    world->addSystem(audio);
    world->loadSceneNow(scene);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(1.0f / 60);
  }
  AudioSource& source(const std::string& path) {
    Object* o = world->find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->getComponent<AudioSource>();
  }
  bool logged(const std::string& text) const {
    return std::any_of(log.lines().begin(), log.lines().end(), [&](const std::string& l) { return l == text; });
  }
};

struct ChannelEnergy {
  double left = 0, right = 0;
  double both() const { return left + right; }
};

// Mean square per channel over [from, to) seconds.
inline ChannelEnergy energy(const audio::WavData& wav, double from, double to) {
  int a = std::max(0, static_cast<int>(std::lround(from * wav.sampleRate)));
  int b = std::min(wav.frameCount(), static_cast<int>(std::lround(to * wav.sampleRate)));
  ChannelEnergy e;
  for (int i = a; i < b; ++i) {
    e.left += double(wav.samples[2 * i]) * wav.samples[2 * i];
    e.right += double(wav.samples[2 * i + 1]) * wav.samples[2 * i + 1];
  }
  if (b > a) {
    e.left /= b - a;
    e.right /= b - a;
  }
  return e;
}

// The first frame louder than `threshold` on either channel, in seconds; -1 when none.
inline double onset(const audio::WavData& wav, float threshold = 0.01f) {
  for (size_t i = 0; i < wav.samples.size(); ++i)
    if (std::fabs(wav.samples[i]) > threshold) return double(i / 2) / wav.sampleRate;
  return -1;
}

}  // namespace ovr::test
