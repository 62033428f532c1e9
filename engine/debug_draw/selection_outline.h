// The object the inspector has selected, outlined over the frame with the debug
// drawing's wireframes: its colliders and those of its children in one bright
// colour, and its position and axes as a small cross, so an object with no
// collider shows where it stands too.
#pragma once

#include "engine/render/render_system.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace ovr {

class SelectionOutline final : public LineLayer {
 public:
  static constexpr Color kOutline{1.0f, 0.6f, 0.1f, 1};
  static constexpr float kCrossHalf = 0.5f;  // metres each way from the object's position

  explicit SelectionOutline(RenderSystem& rendering) : rendering_(rendering) {}
  ~SelectionOutline() override { show(nullptr); }
  SelectionOutline(const SelectionOutline&) = delete;
  SelectionOutline& operator=(const SelectionOutline&) = delete;

  // Outlines `object` from now on; null outlines nothing (and draws nothing).
  void show(Object* object);
  Object* shown() const { return object_.get(); }

  void drawLines(render::Renderer& renderer) override;

 private:
  RenderSystem& rendering_;
  Ref<Object> object_;
  bool listed_ = false;
};

}  // namespace ovr
