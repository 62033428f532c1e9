// The campaign's curve on a shortened campaign (seed 1): each row plays some
// levels as one kind of player through the real menu, levels and shop, and
// checks the rules of the curve that those levels can show: idle loses, hold
// wins levels 1 to 3 and loses one of 4 to 6, upgrade wins with a quarter to
// 85 % of its health from level 4 on and meets no wall. The whole curve over
// twenty levels and three seeds is bench/campaign_bench.py.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

struct Played {
  int number = 0;
  bool won = false;
  float health = 0, start = 0;
  // The health left, in points of the health the level began with.
  float left() const { return start > 0 ? 100 * health / start : 0; }
};

std::vector<Played> played(const std::string& out) {
  std::vector<Played> found;
  static const std::regex line(R"(level (\d+): (won|lost) in [0-9.]+ s, health ([0-9.-]+)/([0-9.-]+),)");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
    found.push_back({std::stoi((*it)[1]), (*it)[2] == "won", std::stof((*it)[3]), std::stof((*it)[4])});
  return found;
}

struct Row {
  const char* policy;
  int first, last;
};

class CampaignCurve : public testing::TestWithParam<Row> {};

TEST_P(CampaignCurve, ShowsTheRulesItsLevelsCan) {
  const Row& row = GetParam();
  RunResult r = runOverrun({GAME_CONTENT_DIR, std::string("--seed 1 --campaign ") + row.policy + " --levels " +
                                                  std::to_string(row.first) + "-" + std::to_string(row.last)},
                           "");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto levels = played(r.out);
  ASSERT_EQ(levels.size(), static_cast<size_t>(row.last - row.first + 1)) << r.out;
  const std::string policy = row.policy;
  if (policy == "idle") {
    for (const Played& l : levels) EXPECT_FALSE(l.won) << "idle loses level " << l.number;
    return;
  }
  if (policy == "hold") {
    bool lostMiddle = false;
    for (const Played& l : levels) {
      if (l.number <= 3) EXPECT_TRUE(l.won) << "hold wins level " << l.number << "\n" << r.out;
      if (l.number >= 4 && l.number <= 6) lostMiddle = lostMiddle || !l.won;
    }
    if (row.first <= 4 && row.last >= 6) EXPECT_TRUE(lostMiddle) << "hold loses one of levels 4 to 6\n" << r.out;
    return;
  }
  // upgrade: every level won; from level 4 on a quarter to 85 % of the health
  // left; no wall of more than 40 points from one level to the next.
  for (size_t i = 0; i < levels.size(); ++i) {
    const Played& l = levels[i];
    EXPECT_TRUE(l.won) << "upgrade wins level " << l.number << "\n" << r.out;
    if (l.number >= 4) {
      EXPECT_GE(l.left(), 25) << "level " << l.number << "\n" << r.out;
      EXPECT_LE(l.left(), 85) << "level " << l.number << "\n" << r.out;
    }
    if (i > 0) EXPECT_LE(levels[i - 1].left() - l.left(), 40) << "a wall at level " << l.number << "\n" << r.out;
  }
}

INSTANTIATE_TEST_SUITE_P(SeedOne, CampaignCurve,
                         testing::Values(Row{"idle", 1, 6}, Row{"idle", 18, 20}, Row{"hold", 1, 6}, Row{"upgrade", 1, 4}),
                         [](const testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.policy) + "_" + std::to_string(info.param.first) + "_to_" +
                                  std::to_string(info.param.last);
                         });

}  // namespace
}  // namespace ovr::test
