// Delivers the pointer and touches to the on-screen controls, and lets the
// runner's press/release/click act on a control by its label.
//
// Each frame (after input) a pointer going down finds the topmost control under
// it; that control receives the press, and the release of the same pointer
// wherever it ends; a release over the same control is also a click. Every
// enabled component of the control gets onPointerDown/Up/Click; a Button runs
// its bindings, a Toggle flips on click, a Slider and a Joystick follow the drag.
//
// What takes the pointer: an object with an enabled Button, Toggle, Slider or
// Joystick, or an Image that is a raycast target. A hit on an object that is no
// control itself goes to the nearest control above it (a button's icon presses
// the button), else to the object hit.
//
// A pointer blocker (an open full-screen advert) is asked first: while it blocks,
// new presses of the pointer and of touches go to it; the runner's actions by
// label still reach the control they name.
//
// Controls that name input axes (a Joystick's horizontalAxis/verticalAxis, a
// Button's or Slider's axis) feed them after the pointer's events: what a touch
// screen gives the axes that keys and sticks give elsewhere (engine/input_state.h).
#pragma once

#include <string_view>
#include <vector>

#include "engine/input_state.h"
#include "engine/pointer_targets.h"
#include "engine/ui/pointer_blocker.h"
#include "engine/system.h"
#include "engine/ui/ui_layout.h"
#include "platform/ref.h"

namespace ovr {

class InputState;

class UiSystem final : public EngineSystem, public PointerTargets {
 public:
  static constexpr int kMousePointer = -1;
  static constexpr int kRunnerPointer = -2;
  static constexpr int kNavigatorPointer = -3;

  UiSystem();

  // EngineSystem
  void frameBegin(World& world) override;
  void componentAlive(Component& component) override;
  void componentRemoved(Component& component) override;

  // PointerTargets: acts at the centre of the control, as a pointer would.
  bool pointerOnText(std::string_view text, PointerAction action) override;

  // The controls as laid out now (rebuilt on every call).
  const std::vector<UiNode>& layoutNow();
  // The object a pointer at `position` would press, if any.
  Object* receiverAt(Vec2 position);
  // Whether a pointer, a touch or the runner holds `control` down now.
  bool held(const Object& control) const;
  // The control the keyboard or controller focus is on; none until one of them moves it.
  const Object* focused() const { return focus_.get(); }
  // Asked before every press; none: the controls take every press.
  void setPointerBlocker(PointerBlocker* blocker) { blocker_ = blocker; }

 private:
  struct Press {
    int pointerId = 0;
    Ref<Object> receiver;
    ScreenRect rect;
    float scale = 1;
  };

  void pointerDown(int id, Vec2 position);
  void pointerMove(int id, Vec2 position);
  void pointerUp(int id, Vec2 position);
  void pressOn(Object& receiver, const UiNode& node, int id, Vec2 position);
  void releaseOf(size_t pressIndex, Vec2 position, bool overReceiver, bool byLabel = false);
  void drag(Object& receiver, const Press& press, Vec2 position);
  void runBindings(Component& owner, const char* field, const List<Binding>& bindings);
  // The click of the canvas the control is on, if it has one.
  void playClick(const Object& control);
  const UiNode* nodeOf(const Object& o) const;
  Press* pressOf(int id);
  void ensureLayout();
  bool handedToBlocker(Vec2 position);
  bool blocked() const { return blocker_ && blocker_->blocksPointer(); }
  // The layout editor's drags and pinches (ui_layout_editing.cpp); each returns whether it took the pointer.
  struct Edit {
    int pointerId;
    Ref<Object> control;
    Vec2 from;            // where the finger went down
    Vec2 startOffset;
    float startScale;
    float pixelsPerUnit;  // the canvas's scale
    bool mirrored;
    float pinchFrom;      // the fingers' spread when the second went down; 0: a drag
    Vec2 at;              // where the finger is now
  };
  PlayerSettings* editingSettings() const;
  bool editDown(int id, Vec2 position);
  bool editMove(int id, Vec2 position);
  bool editUp(int id);
  Edit* editOf(int id);
  // Keyboard and controller navigation (ui_navigation.cpp).
  void navigate();
  Vec2 navigationStep(InputState& input);
  void reachableControls(std::vector<const UiNode*>& out);
  void feedBoundAxes(InputState& input);

  World* world_ = nullptr;
  static constexpr size_t kCanvasesAhead = 2048;
  std::vector<Canvas*> canvases_;  // every live canvas, in the order they came alive
  std::vector<Canvas*> roots_;
  std::vector<UiNode> nodes_;
  bool laidOut_ = false;
  std::vector<Press> presses_;
  std::vector<Component*> axisControls_;  // live controls that name an input axis
  // Controls pressed since the axes were last fed: a tap that goes down and up
  // between two frames still gives its axis one frame.
  std::vector<const Object*> pressedSinceFeed_;
  PointerBlocker* blocker_ = nullptr;
  Ref<Object> focus_;
  int stickLatch_[2] = {0, 0};
  std::vector<const UiNode*> reachable_;
  std::vector<Edit> edits_;
};

}  // namespace ovr
