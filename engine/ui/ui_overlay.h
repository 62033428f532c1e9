// Draws the on-screen controls over the 3D frame, then the frame's immediate-mode
// labels. One pass over the UI layout in drawing order (the order the pointer sees,
// later entries on top); within one object its image goes first and its text last.
//
//   Image     its colour, its fill amount as a bar filled from the left
//   Button    its object's image, darker while held, faded when not interactable
//   Text      centred in its rectangle, its font size scaled with the canvas
//   Slider    a track, filled up to the value, with a handle when interactable
//   Toggle    a box at the left of its rectangle, checked when on (unless showBox is off);
//             a label on it or on its child that reaches over the box centres in the room
//             right of the box
//   Joystick  a base disc and a knob at the deflection (an image under the stick is
//             its knob and draws as a disc)
//
//   UiOverlay overlay(ui, labels);
//   rendering.addOverlay(overlay);
#pragma once

#include "backends/render/overlay_pass.h"
#include "engine/render/overlay_layer.h"
#include "engine/ui/immediate_labels.h"
#include "engine/ui/ui_system.h"

namespace ovr {

class UiOverlay final : public OverlayLayer {
 public:
  UiOverlay(UiSystem& ui, const LabelList& labels) : ui_(ui), labels_(labels) {}

  void drawOverlay(render::Renderer& renderer, Vec2 screen) override;

 private:
  void drawNode(render::Renderer& r, const UiNode& node, const render::ScreenRect& rect, float screenHeight);

  UiSystem& ui_;
  const LabelList& labels_;
};

}  // namespace ovr
