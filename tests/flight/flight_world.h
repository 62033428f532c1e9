// A game world over the flight fixtures, with the immediate-mode labels the
// aircraft draws its read-outs into.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/immediate_labels.h"
#include "tests/support/game_world.h"

namespace ovr::test {

struct FlightWorld {
  LabelList labels;  // before the world, which tells its systems about removals while it goes
  GameWorld w;

  explicit FlightWorld(const std::string& scene) : w(FLIGHT_CONTENT_DIR) {
    w.world->addSystem(labels);
    w.world->provideService<ImmediateLabels>(labels);
    w.load(scene);
  }
  // Physics steps of exactly 0.02 s: one frame each.
  void steps(int n) { w.frames(n, 0.02f); }
  std::vector<std::string> labelTexts() const {
    std::vector<std::string> out;
    for (const auto& l : labels.labels()) out.push_back(l.text);
    return out;
  }
};

}  // namespace ovr::test
