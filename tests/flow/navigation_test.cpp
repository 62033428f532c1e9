// Menus played without a pointer, through the real scenes: the arrow keys or a
// controller's D-pad move a focus from control to control, Return or A clicks it,
// and with a controller in use the level's touch controls step aside for its own.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

using nlohmann::json;

// Gives the entry of the state's "ui" list that is marked as focused, or null when there is none;
// an entry without the key counts as not focused. The pointer leads into the given state, so pass
// a named json that outlives it, not a temporary.
const json* focusedEntry(const json& state) {
  for (const json& e : state["ui"])
    if (e.value("focused", false)) return &e;
  return nullptr;
}

// Elements 0 and 2 of a rect are its left and right edges, so edges at 100 and 300 give 200.
float centreX(const json& e) { return (e["rect"][0].get<float>() + e["rect"][2].get<float>()) / 2; }

TEST(Navigation, ArrowsMoveTheFocusAndReturnClicks) {
  const std::string first = testFile("_first.json"), moved = testFile("_moved.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene loading --state -"},
                           "wait 2\nstate " + first + "\nkey tap DownArrow\nwait 1\nstate " + first +
                               "\nkey tap Return\nwait 120\nkey tap RightArrow\nwait 1\nstate " + moved + "\nkey tap RightArrow\nwait 1\n");
  // Checked first, because the state files and the final state mean little after a failed run.
  ASSERT_EQ(r.status, 0) << r.out;
  const json opening = readState(first);
  const json* play = focusedEntry(opening);
  ASSERT_TRUE(play) << "the first arrow shows the focus";
  EXPECT_EQ((*play)["text"], "Play");
  // The two states are one RightArrow apart: the first was saved after one press in the menu, the
  // last is the end of the run after another.
  const json menu = readState(moved), last = r.state();
  EXPECT_EQ(menu["scene"], "Scene") << "Return clicked Play";
  const json* a = focusedEntry(menu);
  const json* b = focusedEntry(last);
  ASSERT_TRUE(a && b);
  // Centres are compared so that controls of different widths still order correctly; a focus that
  // stayed put fails too.
  EXPECT_GT(centreX(*b), centreX(*a)) << (*a)["path"] << " then " << (*b)["path"];
}

// The first D-pad press only places the focus. Once it is on the slider, each DPadLeft lowers the
// value by a tenth instead of moving on: 1.0, 0.9, 0.8.
TEST(Navigation, TheControllerFocusesClicksAndMovesSliders) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -"},
                           "wait 2\nclick Settings\nwait 2\npad tap DPadUp\nwait 1\nstate " + testFile("_at.json") +
                               "\npad tap DPadLeft\nwait 1\npad tap DPadLeft\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const json at = readState(testFile("_at.json"));
  const json* focus = focusedEntry(at);
  ASSERT_TRUE(focus);
  EXPECT_EQ((*focus)["path"], "Canvas/Settings/Rows/Master/Slider") << "top-left of the settings";
  EXPECT_NEAR(r.state()["store"]["SettingsMasterVolume"].get<float>(), 0.8f, 1e-5) << "two tenths down";
}

TEST(Navigation, WithAControllerTheLevelsTouchControlsStepAsideAndTheShoulderFires) {
  const std::string touch = testFile("_touch.json"), pad = testFile("_pad.json");
  // The second state is saved while the shoulder is still down, and the touch comes only after its
  // release, so each stage can be checked apart.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --state -"},
                           "wait 5\nstate " + touch + "\ndevice controller\npad down RightShoulder\nwait 2\nstate " + pad +
                               "\npad up RightShoulder\nwait 2\ntouch down 0 300 300\nwait 1\ntouch up 0 300 300\nwait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto has = [](const json& s, const std::string& path) {
    for (const json& e : s["ui"])
      if (e["path"] == path) return true;
    return false;
  };
  // Shows that the path exists before the controller takes over; without this, a renamed control
  // would let the absence checks below pass.
  EXPECT_TRUE(has(readState(touch), "Player0/Hud/Controls/Fire"));
  const json held = readState(pad);
  EXPECT_FALSE(has(held, "Player0/Hud/Controls/Fire"));
  EXPECT_FALSE(has(held, "Player0/Hud/Controls/TouchField"));
  EXPECT_TRUE(has(held, "Player0/Hud/Controls/Heat")) << "read-outs stay";
  EXPECT_EQ(held["globals"]["buttenFier.FireButten"], true);
  const json after = r.state();
  // The release clears the flag, so it follows the button rather than latching.
  EXPECT_EQ(after["globals"]["buttenFier.FireButten"], false);
  EXPECT_TRUE(has(after, "Player0/Hud/Controls/Fire")) << "a touch brings the screen's controls back";
}

}  // namespace
}  // namespace ovr::test
