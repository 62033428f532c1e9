// The fire control in the level: holding it fires and holds the mounted gun's
// trigger, so the heat gauge the player sees rises at the gun's rate.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_play.h"

namespace ovr::test {
namespace {

TEST(FireButton, HoldingItHeatsTheGunAndLettingGoCoolsIt) {
  std::string held = testFile("_held.json");
  // One second of holding the real button, then one second after letting go.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 1 --state -"},
                           "wait 30\npress Fire\nwait 60\nstate " + held + "\nrelease Fire\nwait 60\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto during = readState(held);
  float heat = during["globals"]["FierGan.ma_floatSliderGunFier"].get<float>();
  EXPECT_NEAR(heat, 15, 0.5) << "a second at 15 per second, no cooling while the trigger is held";
  EXPECT_NEAR(sliderValue(during, "Player0/Hud/Controls/Heat"), heat, 0.5);
  float after = r.state()["globals"]["FierGan.ma_floatSliderGunFier"].get<float>();
  EXPECT_LT(after, 1) << "half a unit a frame of cooling once the trigger is let go";
}

}  // namespace
}  // namespace ovr::test
