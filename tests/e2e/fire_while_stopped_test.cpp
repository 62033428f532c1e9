// Fire held through a pause or a trip to the background: the guns count their
// bullets in frames, so a frame that adds no game time must fire none.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_play.h"

namespace ovr::test {
namespace {

// Back from the background the pause menu stands in front until it is closed.
constexpr const char* kBackAndResume = "focus gained\nwait 2\nkey tap Escape";

struct StopCase {
  const char* name;
  const char* hold;     // starts holding Fire
  const char* stop;     // stops game time
  const char* restart;  // starts it again
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// The state counts the active objects of each tag.
int bullets(const nlohmann::json& state) { return state["tags"].value("Bullet", 0); }

class FireWhileStopped : public ::testing::TestWithParam<StopCase> {};

TEST_P(FireWhileStopped, NoBulletLeavesTheGunWhileGameTimeStands) {
  const StopCase& c = GetParam();
  const std::string before = testFile("_before.json"), stopped = testFile("_stopped.json");
  // Fire at 1280x720 sits at [1155, 45, 1235, 125] from the bottom-left.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 1 --state -"},
                           std::string("wait 30\n") + c.hold + "\nwait 20\n" + c.stop + "\nwait 5\nstate " + before +
                               "\nwait 300\nstate " + stopped + "\n" + c.restart + "\nwait 10\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto a = readState(before), b = readState(stopped), after = r.state();
  ASSERT_GT(bullets(a), 30) << "Fire is held: twenty frames at two passes a frame";
  EXPECT_FLOAT_EQ(b["time"].get<float>(), a["time"].get<float>()) << "game time stands";
  EXPECT_EQ(bullets(b), bullets(a)) << "300 stopped frames add no bullet";
  EXPECT_FLOAT_EQ(b["globals"]["FierGan.ma_floatSliderGunFier"].get<float>(),
                  a["globals"]["FierGan.ma_floatSliderGunFier"].get<float>())
      << "heat neither rises nor cools while time stands";
  EXPECT_GT(bullets(after), bullets(b)) << "the gun fires again once time runs";
}

INSTANTIATE_TEST_SUITE_P(
    Held, FireWhileStopped,
    ::testing::Values(StopCase{"ButtonPaused", "press Fire", "key tap Escape", "key tap Escape"},
                      StopCase{"ButtonInBackground", "press Fire", "focus lost", kBackAndResume},
                      StopCase{"TouchPaused", "touch down 3 1195 85", "key tap Escape", "key tap Escape"},
                      StopCase{"TouchInBackground", "touch down 3 1195 85", "focus lost", kBackAndResume},
                      StopCase{"KeyQPaused", "key down Q", "key tap Escape", "key tap Escape"},
                      StopCase{"KeyQInBackground", "key down Q", "focus lost", kBackAndResume}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
