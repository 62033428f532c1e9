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
#include <memory>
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

const View kViews[] = {
    {"Opening", "loading", "wait 2\n", "Canvas/Play"},
    {"MenuFirstPage", "Scene", "wait 2\n", "Canvas/MainMenu/Levels/Page1/Cell1/Level1"},
    {"MenuSecondPage", "Scene", "store int LevelF9 9\nstore int LevelF10 10\nwait 2\n",
     "Canvas/MainMenu/Levels/Page2/Cell11/Level11"},
    {"ShopCars", "Scene", kToCars, "Canvas/Shop/Browse/Buy/CarBuy/Buy"},
    {"ShopCarsShortOfCash", "Scene", kToCars + "click >\nwait 2\nclick Buy\nwait 2\n",
     "Canvas/Shop/Browse/Buy/CarBuy/CashPanel/Watch"},
    {"ShopGuns", "Scene", kToCars + "click Guns\nwait 2\n", "Canvas/Shop/Browse/Buy/GunBuy/Buy"},
    {"ShopGunsShortOfCash", "Scene", kToCars + "click Guns\nwait 2\nclick >\nwait 2\nclick Buy\nwait 2\n",
     "Canvas/Shop/Browse/Buy/GunBuy/CashPanel/Close"},
    {"ShopUpgrades", "Scene", "wait 2\nclick Upgrades\nwait 2\n", "Canvas/Shop/UpgradePanels/Damage/Buy"},
    {"MenuSettings", "Scene", "wait 2\nclick Settings\nwait 2\n", "Canvas/Settings/Done"},
    {"Garage", "Garage", "wait 2\n", "Canvas/Garage/Buy"},
    {"LevelHud", "Scene3", kToLevel, "Player0/Hud/Controls/Fire"},
    {"LeftHandedHud", "Scene3", "store int SettingsLeftHanded 1\n" + kToLevel, "Player0/Hud/Controls/Fire"},
    {"Pause", "Scene3", kToPause, "Canvas/PauseOverlay/Inside/Buttons/Resume"},
    {"PauseSettings", "Scene3", kToPause + "click Settings\nwait 2\n", "Canvas/Settings/Rows/EditLayout"},
    {"LayoutEditor", "Scene3", kToPause + "click Settings\nwait 2\nclick \"Edit layout\"\nwait 2\n",
     "Canvas/LayoutEditor/Reset"},
    {"Completion", "Scene3", kToLevel + "set Scoar.m_Score 15\nwait 2\n", "Canvas/FinishPanel/Inside/Box/Replay"},
    {"Defeat", "Scene3", kToLevel + kOverrun, "Player0/Hud/DefeatPanel/TryAgain"},
    {"Race", "Race", "wait 10\n", "Canvas/Menu"},
    // Left standing, the player is last once the rivals are home.
    {"RaceResult", "Race", "wait-seconds 175\n", "Canvas/Result/Box/Again"},
    {"Flight", "Flight", "wait 10\n", "Canvas/Controls/ThrottleUp"},
    {"Town", "Town", "wait 10\n", "Canvas/SoldierControls/Shoot"},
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

TEST_P(ScreenShapes, ControlsAreOnScreenApartAndTextsFit) {
  const View& view = GetParam();
  std::string script = view.script;
  std::vector<std::string> files;
  for (const Shape& s : kShapes) {
    files.push_back(testFile(std::string("_") + s.name + ".json"));
    script += "screen " + std::to_string(s.width) + " " + std::to_string(s.height) + " " + std::to_string(s.dpi) +
              "\nsafe-area " + std::to_string(s.safe[0]) + " " + std::to_string(s.safe[1]) + " " +
              std::to_string(s.safe[2]) + " " + std::to_string(s.safe[3]) + "\nwait 1\nstate " + files.back() + "\n";
  }
  RunResult r = runOverrun({GAME_CONTENT_DIR, std::string("--scene ") + view.scene}, script);
  ASSERT_EQ(r.status, 0) << r.out;
  for (size_t i = 0; i < files.size(); ++i) {
    const json state = readState(files[i]);
    ASSERT_TRUE(state.contains("ui")) << files[i];
    EXPECT_TRUE(isControlPath(state["ui"], view.shows)) << kShapes[i].name << ": the view is not open: no " << view.shows;
    for (const std::string& f : faults(state["ui"], kShapes[i])) ADD_FAILURE() << kShapes[i].name << ": " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenShapes, ::testing::ValuesIn(kViews),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ovr::test
