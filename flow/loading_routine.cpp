/*
 * Starts a scene load and updates the bar and label once a frame until it is done.
 */
#include "flow/loading_routine.h"

#include "flow/LevelManeger.h"
#include "platform/number_format.h"

namespace ovr {

Routine loadingRoutine(Engine& engine, std::string scene, std::optional<int> level, LoadingDisplay display) {
  if (level) LevelManeger::LevelF = *level - 1;
  std::shared_ptr<SceneLoad> load = engine.loadSceneAsync(scene);
  for (;;) {
    if (load->done()) co_return;
    // Progress 0.05 gives 0.5, shown as 50%; past 0.1 the clamp holds it at 1.
    float value = clamp01(load->progress() / 0.1f);
    if (display.bar) display.bar->setValue(value);
    if (display.label) display.label->setText(formatNumber(value * 100) + "%");
    co_await NextFrame{};
  }
}

}  // namespace ovr
