// The loading routine of the level buttons and loaders: it begins an
// asynchronous load and, while it runs, shows the loader's progress divided by
// 0.1, so the bar is full once a tenth of the load is done.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ovr {

struct LoadingDisplay {
  Ref<Slider> bar;    // none: no progress display
  Ref<Text> label;
};

// With `level`, the level index becomes level - 1 on the first step.
Routine loadingRoutine(Engine& engine, std::string scene, std::optional<int> level, LoadingDisplay display);

}  // namespace ovr
