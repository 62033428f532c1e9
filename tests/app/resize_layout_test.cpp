// A screen that changes shape mid-run (a phone turned, a window dragged) lays the UI out
// as a run started at that shape does: anchors, the safe area, the portrait placements,
// the grids and the density all follow. Played headless with the runner's `screen` line.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"
#include "tests/support/same_layout.h"

namespace ovr::test {
namespace {

using nlohmann::json;

struct View {
  const char* name;
  const char* scene;
  const char* script;  // to the view, from the scene's start
};

struct Shape {
  int width, height, dpi;
};

TEST(ResizeLayout, AChangedScreenLaysOutAsAStartAtThatShape) {
  const View views[] = {
      {"menu", "Scene", "wait 2\n"},
      {"upgrades", "Scene", "store float CashF 3000\nwait 2\nclick Upgrades\nwait 2\nclick \"Buy damage\"\nwait 2\n"},
      {"level", "Scene3", "wait 10\n"},
  };
  // From a desktop window to a phone upright, a phone sideways and a tablet.
  const Shape from{1280, 720, 0};
  const Shape shapes[] = {{1080, 2340, 403}, {2340, 1080, 403}, {2048, 1536, 264}};
  for (const View& v : views) {
    for (const Shape& to : shapes) {
      const std::string shape = std::to_string(to.width) + "x" + std::to_string(to.height);
      SCOPED_TRACE(std::string(v.name) + " at " + shape);
      const std::string turned = testFile("_turned.json"), started = testFile("_started.json");
      const std::string screen = "screen " + std::to_string(to.width) + " " + std::to_string(to.height) + " " +
                                 std::to_string(to.dpi) + "\n";
      // Turned halfway to the view and again at it: what was laid out before must not linger.
      RunResult a = runOverrun({GAME_CONTENT_DIR, std::string("--scene ") + v.scene + " --size " +
                                                     std::to_string(from.width) + "x" + std::to_string(from.height)},
                               std::string("wait 1\n") + screen + "wait 1\nscreen 1280 720 0\nwait 1\n" + v.script +
                                   screen + "wait 2\nstate " + turned + "\n");
      ASSERT_EQ(a.status, 0) << a.out;
      RunResult b = runOverrun({GAME_CONTENT_DIR, std::string("--scene ") + v.scene + " --size " + shape + " --dpi " +
                                                     std::to_string(to.dpi)},
                               std::string("wait 3\n") + v.script + "wait 2\nstate " + started + "\n");
      ASSERT_EQ(b.status, 0) << b.out;
      const json sa = readState(turned), sb = readState(started);
      EXPECT_EQ(sa["screen"]["size"], sb["screen"]["size"]);
      expectSameLayout(sa, sb, 10);
    }
  }
}

}  // namespace
}  // namespace ovr::test
