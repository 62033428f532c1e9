// The race scene through the runner: the on-screen stick pushed up drives the
// car through the first checkpoint, and the screen counts it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

std::string lapText(const nlohmann::json& state) {
  for (const auto& e : state["ui"])
    if (e["path"] == "Canvas/Laps") return e["text"];
  return "<hidden>";
}

TEST(Race, TheStickDrivesTheCarThroughTheFirstCheckpoint) {
  const std::string start = testFile("-start.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Race --state - --state-objects Player"},
                           "wait 5\nstate " + start +
                               "\ntouch down 1 170 170\ntouch move 1 170 260\nwait 150\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto before = readState(start);
  auto s = r.state();
  EXPECT_EQ(lapText(before), "Lap 1  Checkpoint 1/4");
  EXPECT_FLOAT_EQ(s["globals"]["CantrollMobeli.Up"].get<float>(), 1) << "the relay carries the stick";
  EXPECT_FLOAT_EQ(s["globals"]["CantrollMobeli.Lift"].get<float>(), 0);
  const float z0 = before["objects"][0]["position"][2], z1 = s["objects"][0]["position"][2];
  EXPECT_GT(z1, z0 + 20) << "the arcade vehicle took the stick as throttle";
  EXPECT_EQ(lapText(s), "Lap 1  Checkpoint 2/4");
}

}  // namespace
}  // namespace ovr::test
