// The campaign player through the real menu, levels and shop: a player who
// never touches anything loses, one who holds fire wins the first levels, one
// who watches the advert when short of cash earns it and spends it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

struct Level {
  int number = 0;
  bool won = false;
  float healthStart = 0;
  int kills = 0, target = 0;
  float cashBefore = 0, cashAfter = 0;
  std::string bought;  // "car 1 $10000; ..." or ""
};

std::vector<Level> levels(const std::string& out) {
  std::vector<Level> found;
  static const std::regex line(
      R"(level (\d+): (won|lost) in [0-9.]+ s, health [0-9.-]+/([0-9.-]+), kills (\d+)/(\d+), cash ([0-9.-]+) -> ([0-9.-]+)(, bought before: ([^\n(]*))?)");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
    found.push_back({std::stoi((*it)[1]), (*it)[2] == "won", std::stof((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5]),
                     std::stof((*it)[6]), std::stof((*it)[7]), (*it)[9]});
  return found;
}

// The prices in a bought list, added up.
float spent(const std::string& bought) {
  float sum = 0;
  static const std::regex price(R"(\$(\d+))");
  for (std::sregex_iterator it(bought.begin(), bought.end(), price), end; it != end; ++it) sum += std::stof((*it)[1]);
  return sum;
}

TEST(Campaign, AnIdlePlayerLosesLevelOne) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--campaign idle --levels 1"}, "");
  ASSERT_EQ(r.status, 0) << r.out;
  auto played = levels(r.out);
  ASSERT_EQ(played.size(), 1u) << r.out;
  EXPECT_FALSE(played[0].won);
  EXPECT_EQ(played[0].kills, 0);
  EXPECT_NE(r.out.find("campaign: 0 of 1 levels won; lost: 1"), std::string::npos) << r.out;
}

TEST(Campaign, HoldingFireWinsTheFirstThreeLevels) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--campaign hold --levels 1-3"}, "");
  ASSERT_EQ(r.status, 0) << r.out;
  auto played = levels(r.out);
  ASSERT_EQ(played.size(), 3u) << r.out;
  for (size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(played[i].number, static_cast<int>(i) + 1);
    EXPECT_TRUE(played[i].won) << r.out;
    // The win comes with the kill that makes the target; a second zombie
    // dying under the same frame's fire counts too.
    EXPECT_GE(played[i].kills, played[i].target) << r.out;
    EXPECT_LE(played[i].kills, played[i].target + 1) << r.out;
  }
}

// Each level's generator starts from the campaign's seed and the level's
// number: the group a late level draws (seen in its kill target) is the same
// whether or not levels were played before it, and the seed still changes it.
TEST(Campaign, ALateLevelDrawsItsGroupWhateverWasPlayedBeforeIt) {
  const auto targets = [](const std::string& args) {
    RunResult r = runOverrun({GAME_CONTENT_DIR, "--campaign hold " + args}, "");
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<int> found;
    for (const Level& l : levels(r.out))
      if (l.number >= 13) found.push_back(l.target);
    return found;
  };
  const std::vector<int> alone = targets("--levels 13-15 --seed 1");
  ASSERT_EQ(alone.size(), 3u);
  EXPECT_EQ(targets("--levels 11-15 --seed 1"), alone);
  EXPECT_EQ(targets("--levels 13-15 --seed 1"), alone) << "a seed repeats its draws";
  EXPECT_NE(targets("--levels 13-15 --seed 2"), alone);
}

TEST(Campaign, AnUnknownPolicyOrPurchaseKindIsRefused) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--campaign lucky", "no campaign policy 'lucky'"},
      {"--campaign upgrade --without rockets", "--without: no kind of purchase 'rockets' (damage, heat, range, guns, cars)"},
      {"--campaign upgrade-ads --without heat,,cars", "--without: no kind of purchase ''"},
      {"--campaign hold --without guns", "--without goes with --campaign upgrade or upgrade-ads, not --campaign hold"},
      {"--without cars", "--without goes with --campaign upgrade or upgrade-ads, not without a campaign"},
  };
  for (const auto& c : cases) {
    RunResult r = runOverrun({GAME_CONTENT_DIR, c.args}, "");
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_EQ(r.out.find("level 1:"), std::string::npos) << c.args << " played:\n" << r.out;
  }
}

// Without the upgrade steps the first thing wanted is a gun or car: $2000 is
// short of all of them, so the advert pays $10000 and the first car is bought
// with it, and the second level is played in that car.
TEST(Campaign, ShortOfCashTheAdvertPaysAndBuysTheFirstCar) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--campaign upgrade-ads --levels 1-2 --without damage,heat --without range"}, "");
  ASSERT_EQ(r.status, 0) << r.out;
  auto played = levels(r.out);
  ASSERT_EQ(played.size(), 2u) << r.out;
  EXPECT_LT(played[0].cashAfter, 10000) << r.out;
  EXPECT_EQ(played[1].bought, "car 1 $10000;") << r.out;
  EXPECT_FLOAT_EQ(played[1].cashBefore + spent(played[1].bought) - played[0].cashAfter, 10000) << "the advert pays once\n" << r.out;
  EXPECT_GT(played[1].healthStart, played[0].healthStart) << "the bought car is the one driven\n" << r.out;
}

}  // namespace
}  // namespace ovr::test
