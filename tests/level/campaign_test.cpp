// The campaign player through the real menu, levels and shop: a player who
// never touches anything loses, one who holds fire wins the first levels.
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
  int kills = 0, target = 0;
};

std::vector<Level> levels(const std::string& out) {
  std::vector<Level> found;
  static const std::regex line(R"(level (\d+): (won|lost) in [0-9.]+ s, health [0-9.-]+/[0-9.-]+, kills (\d+)/(\d+))");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
    found.push_back({std::stoi((*it)[1]), (*it)[2] == "won", std::stoi((*it)[3]), std::stoi((*it)[4])});
  return found;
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
    EXPECT_EQ(played[i].kills, played[i].target);
  }
}

TEST(Campaign, AnUnknownPolicyIsRefused) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--campaign lucky"}, "");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("no campaign policy 'lucky'"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace ovr::test
