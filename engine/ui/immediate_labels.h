// The engine's immediate-mode labels: what components asked for during the
// current frame, drawn by the UI overlay after the canvases and listed in the
// runner's state. The list starts empty at every frame's beginning, so a label
// shows only on frames that ask for it.
//
//   LabelList labels;                          // outlives the world, like every system
//   world.addSystem(labels);
//   world.provideService<ImmediateLabels>(labels);
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/system.h"
#include "platform/ui.h"

namespace ovr {

class World;

struct ImmediateLabel {
  Vec2 topLeft;  // pixels, origin top-left
  std::string text;
  int size = 0;
  Color color;
};

class LabelList final : public EngineSystem, public ImmediateLabels {
 public:
  LabelList();

  // EngineSystem
  void frameBegin(World& world) override;

  // ImmediateLabels
  void label(Vec2 topLeftPixels, std::string_view text, int size, Color color) override;

  // Screen pixels per label pixel: 1 up to `kReferenceDpi`, then growing with the
  // density, so a label reads as large in millimetres on a phone's dense screen as on
  // a desktop's: a 16-pixel label's capitals stand 2 mm tall at any density past it.
  static constexpr float kReferenceDpi = 120;
  float drawScale() const { return scale_; }

  // The labels asked for since the frame began, in call order.
  std::span<const ImmediateLabel> labels() const { return {slots_.data(), count_}; }
  void clear() { count_ = 0; }

 private:
  // Slots are kept across frames so their texts reuse their storage.
  std::vector<ImmediateLabel> slots_;
  size_t count_ = 0;
  float scale_ = 1;
};

// The state's `labels`: the labels of the world's LabelList, empty when it has none.
nlohmann::json labelState(const World& world);

}  // namespace ovr
