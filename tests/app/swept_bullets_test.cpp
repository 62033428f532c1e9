// Bullets swept against the physics broadphase (the default) make the
// same contacts as bullets kept in it: a level played both ways ends the same,
// field for field, for as long as nothing dynamic is pushed by two things at
// once (the solver's order, see backends/physics/physics_types.h).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::RunResult;
using ovr::test::testFile;

struct SweptCase {
  const char* name;
  int level;
  int frames;
};

class SweptBullets : public ::testing::TestWithParam<SweptCase> {};

TEST_P(SweptBullets, PlayTheLevelAsBulletsInTheBroadphaseDo) {
  const SweptCase& c = GetParam();
  // The fire held from the start: hundreds of bullets alive at once, hitting
  // zombies, the ground and the walls.
  const auto play = [&](const std::string& tag, const std::string& args) {
    const std::string state = testFile("_" + tag + ".json");
    const std::string script = "call buttenFier.fierStar\nwait " + std::to_string(c.frames) + "\nstate " + state + "\n";
    RunResult r = ovr::test::runOverrun(
        {GAME_CONTENT_DIR, "--scene Scene3 --level " + std::to_string(c.level) + " " + args, true}, script);
    EXPECT_EQ(r.status, 0) << r.out;
    return ovr::test::readState(state);
  };
  const auto kept = play("kept", "--no-sweep-bullets");
  const auto swept = play("swept", "--sweep-bullets");
  ASSERT_TRUE(kept.contains("tags")) << kept.dump().substr(0, 300);
  EXPECT_GT(kept["tags"].value("Bullet", 0), 100) << "a stream of bullets was in flight";
  EXPECT_EQ(kept, swept);
}

INSTANTIATE_TEST_SUITE_P(Levels, SweptBullets,
                         ::testing::Values(SweptCase{"Level1", 1, 1200}, SweptCase{"Level1ToItsSecondWave", 1, 2400}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
