// The campaign player's trigger over a run of gauge readings: it lets go at a
// full gauge and takes hold again only once the gauge is down to 70.
#include <gtest/gtest.h>

#include <vector>

#include "app/heat_trigger.h"

namespace ovr::test {
namespace {

using Move = HeatTrigger::Move;

struct Reading {
  float heat;
  Move expected;
};

// Plays the readings in turn, holding Fire after a press and not after a release.
void play(bool manageHeat, const std::vector<Reading>& readings) {
  bool firing = false;
  for (size_t i = 0; i < readings.size(); ++i) {
    const Move m = HeatTrigger::next(firing, manageHeat, readings[i].heat);
    EXPECT_EQ(m, readings[i].expected) << "reading " << i << ", heat " << readings[i].heat;
    if (m == Move::Press) firing = true;
    if (m == Move::Release) firing = false;
  }
}

TEST(HeatTrigger, LetsGoAtFullAndTakesHoldAgainAtSeventy) {
  play(true, {{0, Move::Press},
              {60, Move::None},
              {99.9f, Move::None},
              {100, Move::Release},
              {99, Move::None},
              {85, Move::None},
              {70.1f, Move::None},
              {70, Move::Press},
              {100, Move::Release},
              {64, Move::Press}});
}

TEST(HeatTrigger, WithoutHeatToManageItHoldsFireWhateverTheGauge) {
  play(false, {{100, Move::Press}, {100, Move::None}, {150, Move::None}, {0, Move::None}});
}

}  // namespace
}  // namespace ovr::test
