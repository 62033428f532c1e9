#include "engine/ui/immediate_labels.h"

#include <nlohmann/json.hpp>

#include "engine/input_state.h"
#include "engine/world.h"

namespace ovr {

LabelList::LabelList() { slots_.reserve(16); }

void LabelList::frameBegin(World& world) {
  clear();
  const float dpi = world.inputState().screenShape().dpi;
  scale_ = dpi > kReferenceDpi ? dpi / kReferenceDpi : 1.0f;
}

void LabelList::label(Vec2 topLeftPixels, std::string_view text, int size, Color color) {
  // A kept slot still holds an older frame's label, so all four fields are overwritten below.
  if (count_ == slots_.size()) slots_.emplace_back();
  ImmediateLabel& slot = slots_[count_++];
  slot.topLeft = topLeftPixels;
  slot.text.assign(text);
  slot.size = size;
  slot.color = color;
}

nlohmann::json labelState(const World& world) {
  nlohmann::json out = nlohmann::json::array();
  const auto* list = dynamic_cast<const LabelList*>(world.service<ImmediateLabels>());
  if (!list) return out;
  for (const ImmediateLabel& l : list->labels())
    out.push_back({{"text", l.text},
                   {"position", {l.topLeft.x, l.topLeft.y}},
                   {"size", l.size},
                   {"color", {l.color.r, l.color.g, l.color.b, l.color.a}},
                   // Where and how large the label is drawn once grown with the screen's density.
                   {"drawnPosition", {l.topLeft.x * list->drawScale(), l.topLeft.y * list->drawScale()}},
                   {"drawnSize", static_cast<float>(l.size) * list->drawScale()}});
  return out;
}

}  // namespace ovr
