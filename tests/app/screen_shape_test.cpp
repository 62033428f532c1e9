// Every screen of the game at the shapes of phones and tablets, portrait and
// landscape: each view is reached once through the real scenes, then laid out
// at every shape in turn (the runner's `screen` and `safe-area` lines), and in
// each one every control the player can use lies on the screen and inside its
// safe area, no two of them overlap, buttons are 9 to 15 mm across, and every
// text fits the room it is drawn in, measured with the game's own font.
//
// A new screen joins by a row in kViews: the scene, the script that opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "backends/render/font_atlas.h"
#include "backends/render/renderer.h"
#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

using nlohmann::json;

struct Shape {
  const char* name;
  int width, height;
  float dpi;             // of a phone or tablet of that many pixels
  float safe[4] = {};    // left, top, right, bottom insets in pixels
};

// From a 5-inch phone to a 12-inch tablet, and a notched phone held sideways.
const Shape kShapes[] = {
    {"Phone720x1280", 720, 1280, 294},   {"Phone1080x2400", 1080, 2400, 405},
    {"Phone2400x1080", 2400, 1080, 405}, {"Phone1280x720", 1280, 720, 294},
    {"Tablet2048x1536", 2048, 1536, 213}, {"Notched2400x1080", 2400, 1080, 405, {110, 0, 110, 60}},
    {"NotchedPortrait", 1080, 2400, 405, {0, 110, 0, 70}},
};

struct View {
  const char* name;
  const char* scene;
  std::string script;  // from the scene's start to the view
  const char* shows;   // a control only this view shows, so the view is known to be open
};

const std::string kToLevel = "wait 10\n";
// Left unfought, level 1's zombies walk up and overrun the player within half a minute.
const std::string kOverrun = "wait-seconds 35\n";
const std::string kToPause = kToLevel + "click Pause\nwait 2\n";
const std::string kToCars = "wait 2\nclick Cars\nwait 2\n";
// A second on, the menu's banner has loaded along the bottom edge, and the menu lays out above it.
const std::string kUnderBanner = "wait-seconds 2\n";

const View kViews[] = {
    {"Opening", "loading", "wait 2\n", "Canvas/Play"},
    {"MenuFirstPage", "Scene", "wait 2\n", "Canvas/MainMenu/Levels/Page1/Cell1/Level1"},
    {"MenuUnderBanner", "Scene", kUnderBanner, "Canvas/MainMenu/Levels/Page1/Cell1/Level1"},
    {"MenuSecondPage", "Scene", "store int LevelF9 9\nstore int LevelF10 10\nwait 2\n",
     "Canvas/MainMenu/Levels/Page2/Cell11/Level11"},
    {"ShopCars", "Scene", kToCars, "Canvas/Shop/Browse/Buy/CarBuy/Buy"},
    {"ShopCarsShortOfCash", "Scene", kToCars + "click >\nwait 2\nclick Buy\nwait 2\n",
     "Canvas/Shop/Browse/Buy/CarBuy/CashPanel/Box/Watch"},
    {"ShopGuns", "Scene", kToCars + "click Guns\nwait 2\n", "Canvas/Shop/Browse/Buy/GunBuy/Buy"},
    {"ShopGunsShortOfCash", "Scene", kToCars + "click Guns\nwait 2\nclick >\nwait 2\nclick Buy\nwait 2\n",
     "Canvas/Shop/Browse/Buy/GunBuy/CashPanel/Box/Close"},
    {"ShopUpgrades", "Scene", "wait 2\nclick Upgrades\nwait 2\n", "Canvas/Shop/UpgradePanels/Damage/Buy"},
    {"ShopUpgradesUnderBanner", "Scene", kUnderBanner + "click Upgrades\nwait 2\n", "Canvas/Shop/UpgradePanels/Damage/Buy"},
    {"ShopCarsShortOfCashUnderBanner", "Scene", kUnderBanner + "click Cars\nwait 2\nclick >\nwait 2\nclick Buy\nwait 2\n",
     "Canvas/Shop/Browse/Buy/CarBuy/CashPanel/Box/Watch"},
    {"MenuSettings", "Scene", "wait 2\nclick Settings\nwait 2\n", "Canvas/Settings/Done"},
    {"MenuSettingsUnderBanner", "Scene", kUnderBanner + "click Settings\nwait 2\n", "Canvas/Settings/Done"},
    {"Garage", "Garage", "wait 2\n", "Canvas/Garage/Buy"},
    {"LevelHud", "Scene3", kToLevel, "Player0/Hud/Controls/Fire"},
    {"LevelHudUnderBanner", "Scene3", "wait-seconds 3\n", "Player0/Hud/Controls/Fire"},
    {"LeftHandedHud", "Scene3", "store int SettingsLeftHanded 1\n" + kToLevel, "Player0/Hud/Controls/Fire"},
    {"Pause", "Scene3", kToPause, "Canvas/PauseOverlay/Inside/Buttons/Resume"},
    {"PauseSettings", "Scene3", kToPause + "click Settings\nwait 2\n", "Canvas/Settings/Rows/EditLayout"},
    {"LayoutEditor", "Scene3", kToPause + "click Settings\nwait 2\nclick \"Edit layout\"\nwait 2\n",
     "Canvas/LayoutEditor/Reset"},
    {"Completion", "Scene3", kToLevel + "set Scoar.m_Score 15\nwait 2\n", "Canvas/FinishPanel/Inside/Box/Replay"},
    {"Defeat", "Scene3", kToLevel + kOverrun, "Player0/Hud/DefeatPanel/TryAgain"},
    {"Race", "Race", "wait 10\n", "Canvas/Menu"},
    {"RaceCountdown", "Race", "wait-seconds 3\n", "Canvas/Menu"},
    // Left standing, the player is last once the rivals are home.
    {"RaceResult", "Race", "wait-seconds 175\n", "Canvas/Result/Box/Again"},
    {"Flight", "Flight", "wait 10\n", "Canvas/Controls/ThrottleUp"},
    // Rolling: the flight-path mark and the markers move, and the speed's read-out widens.
    {"FlightRolling", "Flight", "wait-seconds 3\n", "Canvas/Controls/ThrottleUp"},
    {"Town", "Town", "wait 10\n", "Canvas/SoldierControls/Shoot"},
    {"TownUnderway", "Town", "wait-seconds 3\n", "Canvas/SoldierControls/Shoot"},
    {"TownWalker", "Town", "wait 10\nclick Walker\nwait 2\n", "Canvas/WalkerControls/Back"},
    {"TownScope", "Town", "wait 10\nclick Scope\nwait 2\n", "Canvas/ScopeControls/Leave"},
    {"TownYard", "Town", "wait 10\nclick Yard\nwait 2\n", "Canvas/YardControls/Back"},
};

void PrintTo(const View& v, std::ostream* os) { *os << v.name; }

bool isControl(const json& e) {
  const std::string kind = e["kind"];
  if (kind == "joystick") return true;
  return (kind == "button" || kind == "toggle" || kind == "slider") && e.value("interactable", true);
}

// A control with no label is a surface for drags (the shop's orbit area): the controls drawn
// over it take their presses, so it may lie under them, and it is no button to measure.
bool isSurface(const json& e) { return e["kind"] == "button" && e.value("text", "").empty(); }

struct Box {
  float x0, y0, x1, y1;
};
Box boxOf(const json& r) { return {r[0], r[1], r[2], r[3]}; }
float overlap(const Box& a, const Box& b) {
  float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
  return w > 0 && h > 0 ? w * h : 0;
}

render::FontFace& font() {
  static std::unique_ptr<render::FontFace> face = [] {
    std::string error;
    auto f = render::FontFace::load(render::RendererOptions{}.fontPath, error);
    if (!f) ADD_FAILURE() << error;
    return f;
  }();
  return *face;
}

bool inside(const Box& in, const Box& out) { return in.x0 >= out.x0 && in.y0 >= out.y0 && in.x1 <= out.x1 && in.y1 <= out.y1; }

bool isControlPath(const json& ui, const std::string& path) {
  for (const json& e : ui)
    if (e["path"] == path && isControl(e)) return true;
  return false;
}

// A control under a panel drawn later that takes the pointer (a modal screen's backdrop) is
// out of the player's reach while the panel is up. A surface that is a control itself is no
// panel: what it lies over is a fault of the overlap check.
bool covered(const json& ui, size_t at) {
  const std::string path = ui[at]["path"];
  const Box b = boxOf(ui[at]["rect"]);
  for (size_t i = at + 1; i < ui.size(); ++i) {
    const json& e = ui[i];
    if (e["kind"] != "image" || !e.value("raycastTarget", false)) continue;
    const std::string over = e["path"];
    if (isControlPath(ui, over)) continue;
    if (path.rfind(over + "/", 0) == 0 || path == over) continue;
    if (inside(b, boxOf(e["rect"]))) return true;
  }
  return false;
}

// What is wrong with one laid-out screen, one line each.
std::vector<std::string> faults(const json& ui, const Shape& shape) {
  std::vector<std::string> out;
  constexpr float kSlack = 0.5f;
  const Box safe{shape.safe[0], shape.safe[3], shape.width - shape.safe[2], shape.height - shape.safe[1]};
  std::vector<const json*> controls;
  for (size_t at = 0; at < ui.size(); ++at) {
    const json& e = ui[at];
    const std::string path = e["path"];
    const Box b = boxOf(e["rect"]);
    if (isControl(e) && !covered(ui, at)) {
      controls.push_back(&e);
      if (b.x0 < safe.x0 - kSlack || b.y0 < safe.y0 - kSlack || b.x1 > safe.x1 + kSlack || b.y1 > safe.y1 + kSlack)
        out.push_back(path + " reaches out of the screen's safe area: " + e["rect"].dump());
      const std::string kind = e["kind"];
      if ((kind == "button" || kind == "toggle") && !isSurface(e)) {
        const float mm = std::min(b.x1 - b.x0, b.y1 - b.y0) / shape.dpi * 25.4f;
        if (mm < 9 - 0.05f || mm > 15 + 0.05f) out.push_back(path + " is " + std::to_string(mm) + " mm across");
      }
    }
    if (e["kind"] == "text" && !e["text"].get<std::string>().empty()) {
      const Box room = boxOf(e["room"]);
      const Vec2 extent = render::measureText(font(), e["size"].get<float>(), e["text"].get<std::string>());
      if (extent.x > room.x1 - room.x0 + 1 || extent.y > room.y1 - room.y0 + 1)
        out.push_back(path + " '" + e["text"].get<std::string>() + "' needs " + std::to_string(extent.x) + "x" +
                      std::to_string(extent.y) + " in " + e["room"].dump());
      const float cx = (room.x0 + room.x1) / 2, cy = (room.y0 + room.y1) / 2;
      if (cx - extent.x / 2 < -kSlack || cx + extent.x / 2 > shape.width + kSlack || cy - extent.y / 2 < -kSlack ||
          cy + extent.y / 2 > shape.height + kSlack)
        out.push_back(path + " '" + e["text"].get<std::string>() + "' is cut by the screen's edge");
    }
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j)
      if (!isSurface(*controls[i]) && overlap(boxOf((*controls[i])["rect"]), boxOf((*controls[j])["rect"])) > 1)
        out.push_back((*controls[i])["path"].get<std::string>() + " overlaps " + (*controls[j])["path"].get<std::string>());
  return out;
}

class ScreenShapes : public ::testing::TestWithParam<View> {};

// Opens the view once, then lays it out at each shape in turn: the state at each, or none when
// the run fails.
std::vector<json> statesAt(const View& view, std::span<const Shape> shapes) {
  std::string script = view.script;
  std::vector<std::string> files;
  for (const Shape& s : shapes) {
    files.push_back(testFile(std::string("_") + s.name + ".json"));
    script += "screen " + std::to_string(s.width) + " " + std::to_string(s.height) + " " + std::to_string(s.dpi) +
              "\nsafe-area " + std::to_string(s.safe[0]) + " " + std::to_string(s.safe[1]) + " " +
              std::to_string(s.safe[2]) + " " + std::to_string(s.safe[3]) + "\nwait 1\nstate " + files.back() + "\n";
  }
  RunResult r = runOverrun({GAME_CONTENT_DIR, std::string("--scene ") + view.scene}, script);
  std::vector<json> states;
  if (r.status != 0) {
    ADD_FAILURE() << r.out;
    return states;
  }
  for (const std::string& f : files) states.push_back(readState(f));
  return states;
}

TEST_P(ScreenShapes, ControlsAreOnScreenApartAndTextsFit) {
  const View& view = GetParam();
  const std::vector<json> states = statesAt(view, kShapes);
  for (size_t i = 0; i < states.size(); ++i) {
    const json& state = states[i];
    ASSERT_TRUE(state.contains("ui")) << kShapes[i].name;
    EXPECT_TRUE(isControlPath(state["ui"], view.shows)) << kShapes[i].name << ": the view is not open: no " << view.shows;
    for (const std::string& f : faults(state["ui"], kShapes[i])) ADD_FAILURE() << kShapes[i].name << ": " << f;
  }
}

// The layout as a player sees it, at the sizes of phones held both ways and of a tablet: every
// visible panel, gauge and text, the immediate-mode labels among them.
//
// "Placed on" follows the hierarchy: an element may lie over its own ancestors and descendants
// (a text on its button, a fill in its bar, a panel's parts on the panel's backdrop); any two
// others, siblings or parts of different panels, must not intersect. A modal panel's shade that
// covers the whole screen puts what was drawn before it out of play: nothing under it is checked
// against what is drawn over it. A text counts by the extent it draws, centred in its room.
//
// Every text's cap height, measured on the game's font, is at least 1.5 mm, and the HUD's
// figures at least 2 mm.
const Shape kLayoutShapes[] = {
    {"Phone1280x720", 1280, 720, 403},
    {"Phone2340x1080", 2340, 1080, 403},
    {"Phone1080x2340", 1080, 2340, 403},
    {"Tablet2048x1536", 2048, 1536, 264},
};

// The HUD's figures: what a player reads at a glance while playing.
const char* const kFigures[] = {
    "Canvas/Kills", "Canvas/Wallet", "Canvas/Score/Label", "Hud/Health/Label", "Hud/Speed/Label",
    "Canvas/Hud/Clock/Time", "Canvas/Hud/Place", "Canvas/Hud/Laps", "label:",
};

struct Drawn {
  std::string path;
  std::string what;  // the text, or the kind
  Box box;
  bool shade = false;  // covers the whole screen
  bool image = false;
};

std::string parentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Images side by side under one parent with nothing else drawn inside them are the strokes of
// one mark (a cross of two bars, a frame of four): they meet by design.
bool strokes(const std::vector<Drawn>& drawn, const Drawn& a, const Drawn& b) {
  if (!a.image || !b.image || parentOf(a.path) != parentOf(b.path)) return false;
  for (const Drawn& d : drawn)
    if (d.path.rfind(a.path + "/", 0) == 0 || d.path.rfind(b.path + "/", 0) == 0) return false;
  return true;
}

bool related(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::string& s = a.size() < b.size() ? a : b;
  const std::string& l = a.size() < b.size() ? b : a;
  return l.compare(0, s.size(), s) == 0 && l[s.size()] == '/';
}

// Pixels from the baseline to the top of a capital at a size, on the font's own glyph.
float capHeight(float size) {
  const render::GlyphAtlas& atlas = font().atlas(static_cast<int>(std::lround(size)));
  float pen = 0;
  const render::GlyphQuad q = atlas.place('H', pen, 0);
  return -q.y0;
}

bool isFigure(const std::string& path) {
  for (const char* f : kFigures)
    if (path.rfind(f, 0) == 0 || path.find(std::string("/") + f) != std::string::npos || path == f) return true;
  return false;
}

std::vector<std::string> layoutFaults(const json& state, const Shape& shape) {
  std::vector<std::string> out;
  const Box screen{0, 0, float(shape.width), float(shape.height)};
  std::vector<Drawn> drawn;
  auto onScreen = [&](const Box& b) { return overlap(b, screen) > 0; };
  auto checkText = [&](const std::string& path, const std::string& text, float size) {
    const float mm = capHeight(size) / shape.dpi * 25.4f;
    const float least = isFigure(path) ? 2.0f : 1.5f;
    if (mm < least - 0.005f)
      out.push_back(path + " '" + text + "' has a cap height of " + std::to_string(mm) + " mm, under " +
                    std::to_string(least).substr(0, 3) + " mm");
  };
  for (const json& e : state["ui"]) {
    const std::string kind = e["kind"], path = e["path"];
    Box b = boxOf(e["rect"]);
    std::string what = kind;
    if (kind == "text") {
      what = e["text"].get<std::string>();
      if (what.empty() || e["color"][3].get<float>() < 0.02f) continue;
      const Box room = boxOf(e["room"]);
      const Vec2 ext = render::measureText(font(), e["size"].get<float>(), what);
      const float cx = (room.x0 + room.x1) / 2, cy = (room.y0 + room.y1) / 2;
      b = {cx - ext.x / 2, cy - ext.y / 2, cx + ext.x / 2, cy + ext.y / 2};
      if (!onScreen(b)) continue;
      checkText(path, what, e["size"].get<float>());
    } else if (kind == "image") {
      if (e["color"][3].get<float>() < 0.02f || e.value("fill", 1.0f) <= 0) continue;
    } else if (kind != "slider" && kind != "joystick") {
      continue;  // a button or toggle draws by its image and its label
    }
    if (!onScreen(b)) continue;
    const bool shade = kind == "image" && inside(screen, b);
    drawn.push_back({path, what, b, shade, kind == "image"});
  }
  const float H = float(shape.height);
  for (const json& l : state["labels"]) {
    const std::string text = l["text"];
    if (text.empty() || l["color"][3].get<float>() < 0.02f) continue;
    const float size = l["drawnSize"];
    const Vec2 ext = render::measureText(font(), size, text);
    const float x = l["drawnPosition"][0], top = H - l["drawnPosition"][1].get<float>();
    const Box b{x, top - ext.y, x + ext.x, top};
    if (!onScreen(b)) continue;
    checkText("label:" + text, text, size);
    drawn.push_back({"label:" + text, text, b});
  }
  // Pairs are looked at only within the stretch since the last shade.
  size_t from = 0;
  for (size_t j = 0; j < drawn.size(); ++j) {
    if (drawn[j].shade) {
      from = j + 1;
      continue;
    }
    for (size_t i = from; i < j; ++i) {
      if (related(drawn[i].path, drawn[j].path) || strokes(drawn, drawn[i], drawn[j])) continue;
      const Box &a = drawn[i].box, &b = drawn[j].box;
      const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
      if (w > 1 && h > 1)
        out.push_back(drawn[j].path + " '" + drawn[j].what + "' overlaps " + drawn[i].path + " '" + drawn[i].what +
                      "' by " + std::to_string(int(w)) + "x" + std::to_string(int(h)) + " px");
    }
  }
  return out;
}

// The rule itself, on a small hand-made screen of 1000x1000 pixels at 403 dpi.
json text(const std::string& path, const std::string& t, float size, Box room, float alpha = 1) {
  return {{"path", path}, {"kind", "text"}, {"text", t}, {"size", size}, {"rect", {room.x0, room.y0, room.x1, room.y1}},
          {"room", {room.x0, room.y0, room.x1, room.y1}}, {"color", {1, 1, 1, alpha}}};
}
json picture(const std::string& path, Box r, float alpha = 1) {
  return {{"path", path}, {"kind", "image"}, {"rect", {r.x0, r.y0, r.x1, r.y1}}, {"color", {0, 0, 0, alpha}}, {"fill", 1}};
}
std::vector<std::string> faultsOf(json ui, json labels = json::array()) {
  return layoutFaults({{"ui", std::move(ui)}, {"labels", std::move(labels)}}, {"Test", 1000, 1000, 403});
}

TEST(LayoutRule, ATextMayLieOnItsOwnPanelButNotOnAnother) {
  const Box panel{100, 100, 500, 500};
  EXPECT_TRUE(faultsOf({picture("Canvas/Panel", panel), text("Canvas/Panel/Title", "Title", 60, panel)}).empty());
  const auto f = faultsOf({picture("Canvas/Panel", panel), text("Canvas/Other", "Title", 60, panel)});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NE(f[0].find("Canvas/Other 'Title' overlaps Canvas/Panel"), std::string::npos) << f[0];
}

TEST(LayoutRule, SiblingsMustNotMeetUnlessTheyAreStrokesOfOneMark) {
  EXPECT_EQ(faultsOf({text("Canvas/A", "Kills", 60, {0, 0, 400, 100}), text("Canvas/B", "Kills", 60, {0, 0, 400, 100})}).size(), 1u);
  // Two bars of a cross meet by design.
  EXPECT_TRUE(faultsOf({picture("Canvas/Cross/Upright", {495, 400, 505, 600}),
                        picture("Canvas/Cross/Across", {400, 495, 600, 505})}).empty());
  // A panel with a text in it is no stroke (the text, centred at 350, stays clear of A).
  EXPECT_EQ(faultsOf({picture("Canvas/A", {0, 0, 300, 300}), picture("Canvas/B", {200, 200, 500, 500}),
                      text("Canvas/B/Label", "B", 60, {200, 200, 500, 500})})
                .size(),
            1u);
  // Apart, and touching along an edge, is fine.
  EXPECT_TRUE(faultsOf({picture("Canvas/A", {0, 0, 300, 300}), picture("Canvas/B", {300, 0, 600, 300}),
                        text("Canvas/B/Label", "B", 60, {300, 0, 600, 300})}).empty());
}

TEST(LayoutRule, AFullScreenShadePutsWhatLiesUnderItOutOfPlayButNotWhatIsDrawnOverIt) {
  const Box hud{0, 900, 400, 1000};
  EXPECT_TRUE(faultsOf({text("Canvas/Kills", "Kills", 60, hud), picture("Canvas/Shade", {0, 0, 1000, 1000}, 0.5f),
                        picture("Canvas/Shade/Panel", {0, 800, 600, 1000})}).empty());
  EXPECT_EQ(faultsOf({picture("Canvas/Shade", {0, 0, 1000, 1000}, 0.5f), picture("Canvas/Panel", {0, 800, 600, 1000}),
                      text("Canvas/Kills", "Kills", 60, hud)})
                .size(),
            1u);
  // What is not drawn (no alpha) or lies off the screen is not looked at.
  EXPECT_TRUE(faultsOf({text("Canvas/Kills", "Kills", 60, hud), text("Canvas/Score", "5/0", 60, hud, 0)}).empty());
  EXPECT_TRUE(faultsOf({picture("Bar", {-500, -500, -400, -490}), picture("Other", {-500, -500, -400, -490})}).empty());
}

TEST(LayoutRule, CapHeightsAreMeasuredInMillimetresOnTheFont) {
  // At 403 dpi 1.5 mm is 23.8 pixels and 2 mm 31.7; a capital is about 0.7 of the size.
  const Box room{0, 0, 1000, 400};
  EXPECT_EQ(faultsOf({text("Canvas/Note", "Note", 20, room)}).size(), 1u);
  EXPECT_TRUE(faultsOf({text("Canvas/Note", "Note", 40, room)}).empty());
  // The HUD's figures need 2 mm: 40 pixels is 1.8 mm or so, 50 is 2.3.
  EXPECT_EQ(faultsOf({text("Canvas/Kills", "Kills 3", 40, room)}).size(), 1u);
  EXPECT_TRUE(faultsOf({text("Canvas/Kills", "Kills 3", 50, room)}).empty());
  // A label counts at the size it is drawn.
  const json small = json::array({{{"text", "Speed"}, {"drawnPosition", {10, 10}}, {"drawnSize", 40}, {"color", {1, 1, 1, 1}}}});
  EXPECT_EQ(faultsOf(json::array(), small).size(), 1u);
}

class Layouts : public ::testing::TestWithParam<View> {};

TEST_P(Layouts, NothingOverlapsWhatItIsNotPlacedOnAndTextsAreReadable) {
  const View& view = GetParam();
  const std::vector<json> states = statesAt(view, kLayoutShapes);
  for (size_t i = 0; i < states.size(); ++i) {
    const json& state = states[i];
    ASSERT_TRUE(state.contains("ui")) << kLayoutShapes[i].name;
    EXPECT_TRUE(isControlPath(state["ui"], view.shows)) << kLayoutShapes[i].name << ": the view is not open";
    for (const std::string& f : layoutFaults(state, kLayoutShapes[i])) ADD_FAILURE() << kLayoutShapes[i].name << ": " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, Layouts, ::testing::ValuesIn(kViews),
                         [](const auto& c) { return std::string(c.param.name); });

INSTANTIATE_TEST_SUITE_P(Views, ScreenShapes, ::testing::ValuesIn(kViews),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ovr::test
