// The on-screen user interface as components: a Canvas roots a tree of
// UiRect placements; Text, Image, Button, Slider and Toggle sit on them.
// The engine resolves the placements against the screen, finds the control
// under a pointer or touch and delivers press, release and click to it.
//
// Screen rectangles are in pixels with the origin at the bottom-left, as the
// pointer and touches are. Sizes and offsets set by the designer are in the
// canvas's reference pixels and scale with the screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_face.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/list.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace ovr {

class Registry;
// Registers every class of this header and of platform/joystick.h.
void registerUi(Registry& registry);

struct ScreenRect {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The screen-space root. One reference pixel is `scale(screen)` screen pixels:
// the width ratio, the height ratio, or between the two (geometrically) by
// matchWidthOrHeight (0 follows the width, 1 the height). When the screen's
// density is known, the scale is then kept within physicalRange times the
// size a reference pixel has at referenceDpi, so a control keeps its size in
// millimetres from a small phone to a tablet (referenceDpi 0: no such bound).
// Its children lay out inside the screen's safe area unless respectSafeArea is off.
class Canvas : public Component {
 public:
  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 r) { referenceResolution_ = r; }
  float matchWidthOrHeight() const { return clamp01(match_); }
  void setMatchWidthOrHeight(float m) { match_ = m; }
  float referenceDpi() const { return referenceDpi_ > 0 ? referenceDpi_ : 0; }
  void setReferenceDpi(float dpi) { referenceDpi_ = dpi; }
  Vec2 physicalRange() const { return physicalRange_; }
  void setPhysicalRange(Vec2 range) { physicalRange_ = range; }
  bool respectSafeArea() const { return respectSafeArea_; }
  void setRespectSafeArea(bool on) { respectSafeArea_ = on; }
  // Root canvases draw in this order, lowest first (so under the others); equal ones
  // in the order they came alive. Bars over enemies go under the screen's panels.
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }
  // Played once for every click of a button or toggle under this canvas; none: silent.
  Ref<AudioSource>& clickSound() { return clickSound_; }
  // The kind of screen whose controls the player may move and resize ("level", "car"...);
  // empty: none of them.
  const std::string& layoutKind() const { return layoutKind_; }
  void setLayoutKind(std::string kind) { layoutKind_ = std::move(kind); }
  // While the safe area is wider than tall but fewer than this many reference pixels tall (a
  // small phone of high density held sideways), ShortRect placements and a GridLayout's short
  // cells apply; 0: never.
  float shortBelow() const { return shortBelow_ > 0 ? shortBelow_ : 0; }
  void setShortBelow(float height) { shortBelow_ = height; }
  // Whether a safe area of `inside` screen pixels at `scale` counts as short.
  bool isShort(Vec2 inside, float scale) const {
    return inside.x >= inside.y && scale > 0 && inside.y / scale < shortBelow();
  }

  float scale(const ScreenShape& screen) const;
  float scale(Vec2 screenSize) const { return scale(ScreenShape{screenSize, {}, 0}); }
  // Where the canvas's children lay out: the screen less its safe-area insets.
  ScreenRect rootRect(const ScreenShape& screen) const;

 private:
  friend void registerUi(Registry&);
  Vec2 referenceResolution_{1280, 720};
  float match_ = 0.5f;
  float referenceDpi_ = 160;
  Vec2 physicalRange_{0.92f, 1.15f};
  bool respectSafeArea_ = true;
  int sortOrder_ = 0;
  Ref<AudioSource> clickSound_;
  std::string layoutKind_;
  float shortBelow_ = 400;
};

// A placement inside a parent rectangle: anchors as fractions of the parent,
// then an offset and a size in reference pixels. With anchorMin == anchorMax
// the size is the whole size; with stretched anchors it adds to the anchored span.
class RectPlacement : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 position() const { return position_; }
  Vec2 size() const { return size_; }
  Vec2 pivot() const { return pivot_; }
  void setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void setPosition(Vec2 p) { position_ = p; }
  void setSize(Vec2 s) { size_ = s; }
  void setPivot(Vec2 p) { pivot_ = p; }
  // This placement inside `parent`, one reference pixel being `scale` screen pixels;
  // mirrored left to right with `mirrorX`.
  ScreenRect resolve(const ScreenRect& parent, float scale, bool mirrorX = false) const;

 private:
  friend void registerUi(Registry&);
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 position_;
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
};

// Where an object sits inside its parent's rectangle (the canvas's safe area
// for a canvas's children). A full-screen shade sets ignoreSafeArea and then
// places itself against the whole screen. An on-screen control that a
// left-handed player wants on the other side sets mirrorForLeftHand; one that
// a game controller replaces sets touchOnly, and is left out while one is in use.
class UiRect : public RectPlacement {
 public:
  bool ignoreSafeArea() const { return ignoreSafeArea_; }
  void setIgnoreSafeArea(bool on) { ignoreSafeArea_ = on; }
  bool mirrorForLeftHand() const { return mirrorForLeftHand_; }
  void setMirrorForLeftHand(bool on) { mirrorForLeftHand_ = on; }
  bool touchOnly() const { return touchOnly_; }
  void setTouchOnly(bool on) { touchOnly_ = on; }
  // The name under which the player may move and resize this control, on a canvas
  // with a layout kind; empty: it stays where the screen puts it.
  const std::string& layoutKey() const { return layoutKey_; }
  void setLayoutKey(std::string key) { layoutKey_ = std::move(key); }

 private:
  friend void registerUi(Registry&);
  bool ignoreSafeArea_ = false;
  bool mirrorForLeftHand_ = false;
  bool touchOnly_ = false;
  std::string layoutKey_;
};

// The placement an object takes instead of its UiRect while the screen is
// taller than wide: a menu reflows for portrait by giving its parts one each.
class PortraitRect : public RectPlacement {};

// The placement an object takes instead of its UiRect while its canvas is short (see
// Canvas::shortBelow): the screen is then too low for the usual stack of rows, so a menu
// lays its parts side by side. The UiRect's flags (mirroring, layout key) still apply.
class ShortRect : public RectPlacement {
 public:
  // Under a banner a short screen may be lower still: below this many reference pixels of
  // safe-area height the object is left out, children and all (0: never), so what a player
  // needs most keeps its room.
  float hideBelow() const { return hideBelow_ > 0 ? hideBelow_ : 0; }
  void setHideBelow(float height) { hideBelow_ = height; }

 private:
  friend void registerUi(Registry&);
  float hideBelow_ = 0;
};

// Places the children of its object in a grid of equal cells, in child order,
// hidden children included (so a cell keeps its place whatever is shown):
// as many columns as fit the object's width, at most maxColumns (0: no limit),
// the block centred in the object's rectangle. A child's own UiRect is not
// used; its children lay out inside its cell.
class GridLayout : public Component {
 public:
  Vec2 cellSize() const { return cellSize_; }
  Vec2 spacing() const { return spacing_; }
  int maxColumns() const { return maxColumns_; }
  // The cells and gaps on a short canvas; zero: the usual ones.
  Vec2 shortCellSize() const { return shortCellSize_; }
  Vec2 shortSpacing() const { return shortSpacing_; }
  void setShortCells(Vec2 size, Vec2 spacing) {
    shortCellSize_ = size;
    shortSpacing_ = spacing;
  }
  void setCells(Vec2 size, Vec2 spacing, int maxColumns) {
    cellSize_ = size;
    spacing_ = spacing;
    maxColumns_ = maxColumns;
  }
  // The columns that fit `width` screen pixels.
  int columns(float width, float scale, int cells, bool onShort = false) const;
  // Cell `index` of `cells` inside `rect`.
  ScreenRect cell(const ScreenRect& rect, float scale, int index, int cells, bool onShort = false) const;

 private:
  friend void registerUi(Registry&);
  Vec2 cellOf(bool onShort) const { return onShort && shortCellSize_.x > 0 && shortCellSize_.y > 0 ? shortCellSize_ : cellSize_; }
  Vec2 gapOf(bool onShort) const { return onShort && shortCellSize_.x > 0 && shortCellSize_.y > 0 ? shortSpacing_ : spacing_; }
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{10, 10};
  int maxColumns_ = 0;
  Vec2 shortCellSize_;
  Vec2 shortSpacing_;
};

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // Copied into the text's own memory, which it keeps: a label redrawn in play need not allocate.
  void copyText(std::string_view text) { text_.assign(text); }
  // Room for a label that will grow, taken before play.
  void reserveText(size_t length) { text_.reserve(length); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  // The size on a short canvas (see Canvas::shortBelow), where a label's room is narrower; 0: fontSize.
  int shortFontSize() const { return shortFontSize_; }
  void setShortFontSize(int size) { shortFontSize_ = size; }
  int fontSizeOn(bool onShort) const { return onShort && shortFontSize_ > 0 ? shortFontSize_ : fontSize_; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  // "ui" (the labels' face) or "display" (the titles'); the loader refuses any other name.
  TextFace face() const { return textFaceNamed(font_).value_or(TextFace::Ui); }

 private:
  friend void registerUi(Registry&);
  std::string text_;
  std::string font_ = "ui";
  int fontSize_ = 24;
  int shortFontSize_ = 0;
  Color color_{1, 1, 1, 1};
};

// A filled rectangle; fillAmount (0..1) is how much of it is drawn. It takes
// the pointer unless raycastTarget is off (a Text never does).
class Image : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  // A scene file may hold any number; it reads within 0..1 all the same.
  float fillAmount() const { return clamp01(fill_); }
  void setFillAmount(float amount) { fill_ = clamp01(amount); }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

 private:
  friend void registerUi(Registry&);
  Color color_{1, 1, 1, 1};
  float fill_ = 1;
  bool raycastTarget_ = true;
};

// Runs its bindings when pressed (pointer down), released (pointer up) and
// clicked (up again over the same button); a button that is not interactable
// runs none. A button that names an input axis (`axis`, "Fire3") drives it:
// while the button is held, the named axis reads `axisValue` more and the named
// button is held, as a key mapped to it would be.
class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  const std::string& axis() const { return axis_; }
  float axisValue() const { return axisValue_; }
  List<Binding>& onPress() { return onPress_; }
  List<Binding>& onRelease() { return onRelease_; }
  List<Binding>& onClick() { return onClick_; }

 private:
  friend void registerUi(Registry&);
  bool interactable_ = true;
  List<Binding> onPress_, onRelease_, onClick_;
  std::string axis_;
  float axisValue_ = 1;
};

// A horizontal slider: a press or drag sets the value from the pointer's place
// between its left and right edges. The value always reads within min..max.
// A slider that names an input axis (`axis`) adds its value to that axis.
class Slider : public Component {
 public:
  const std::string& axis() const { return axis_; }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const;
  // Runs onValueChanged when the value read changes.
  void setValue(float value);
  void setRange(float min, float max);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  List<Binding>& onValueChanged() { return onValueChanged_; }

 private:
  friend void registerUi(Registry&);
  float min_ = 0, max_ = 1, value_ = 0;
  bool interactable_ = true;
  List<Binding> onValueChanged_;
  std::string axis_;
};

// Flips on every click; runs onValueChanged whenever isOn changes. It draws a box,
// checked when on, unless showBox is off (a switch whose label says what it does).
class Toggle : public Component {
 public:
  bool isOn() const { return isOn_; }
  bool showsBox() const { return showBox_; }
  void setIsOn(bool on);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  List<Binding>& onValueChanged() { return onValueChanged_; }

 private:
  friend void registerUi(Registry&);
  bool isOn_ = false;
  bool interactable_ = true;
  bool showBox_ = true;
  List<Binding> onValueChanged_;
};

// Read-outs drawn for one frame only, over everything else (a flight read-out,
// a debug line): a component calls label() from its frame steps every frame it
// wants the text shown. Pixels with the origin at the top-left; `size` is the
// font size in pixels. Reached as Engine::service<ImmediateLabels>(); an engine
// without a screen may offer none.
class ImmediateLabels {
 public:
  virtual ~ImmediateLabels() = default;
  virtual void label(Vec2 topLeftPixels, std::string_view text, int size, Color color) = 0;
};

}  // namespace ovr
