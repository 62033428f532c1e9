// The simulated service's own adverts: one banner an edge, and what a banner or
// a card shows is one of our own adverts, never the unit's identifier.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backends/ads/house_adverts.h"

namespace ovr {
namespace {

struct EdgeCase {
  const char* name;
  std::vector<ShownBanner> shown;
  const char* top;     // the unit shown at the top edge; null for none
  const char* bottom;  // and at the bottom
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class BannerEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BannerEdges, TheFirstAskedKeepsItsEdge) {
  const EdgeCase& c = GetParam();
  const auto edges = bannerPerEdge(c.shown);
  EXPECT_EQ(edges[0] ? edges[0]->unitId : std::string("none"), c.top ? c.top : "none");
  EXPECT_EQ(edges[1] ? edges[1]->unitId : std::string("none"), c.bottom ? c.bottom : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Shown, BannerEdges,
    ::testing::Values(
        EdgeCase{"None", {}, nullptr, nullptr},
        EdgeCase{"TwoAtTheBottom",
                 {{"keeper", BannerSize::Smart, BannerPosition::Bottom}, {"scene", BannerSize::Standard, BannerPosition::Bottom}},
                 nullptr, "keeper"},
        EdgeCase{"OneEachEdge",
                 {{"scene", BannerSize::Standard, BannerPosition::Top}, {"keeper", BannerSize::Smart, BannerPosition::Bottom},
                  {"late", BannerSize::Smart, BannerPosition::Top}},
                 "scene", "keeper"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HouseAdverts, NoLineShowsTheUnitAndEveryShowingMovesOn) {
  for (const std::string unit : {"overrun-unit/banner/keeper", "overrun-unit/banner/scene", "overrun-unit/video/manager"}) {
    std::set<std::string_view> lines;
    std::string_view last;
    for (unsigned showing = 0; showing < houseAdvertCount(); ++showing) {
      const HouseAdvert& a = houseAdvertFor(unit, showing);
      EXPECT_EQ(std::string(a.line).find("unit"), std::string::npos) << a.line;
      EXPECT_EQ(std::string(a.line).find("overrun-"), std::string::npos) << a.line;
      EXPECT_FALSE(a.line.empty());
      EXPECT_NE(a.line, last) << unit << " shows the same advert twice running";
      last = a.line;
      lines.insert(a.line);
    }
    EXPECT_EQ(lines.size(), houseAdvertCount()) << unit << ": a round of showings shows every advert once";
  }
}

TEST(HouseAdverts, TheShopsCarsAndGunsBothAdvertise) {
  int cars = 0, guns = 0;
  for (unsigned i = 0; i < houseAdvertCount(); ++i)
    (houseAdvertFor("any", i).look == HouseAdvert::Look::Car ? cars : guns) += 1;
  EXPECT_GE(cars, 2);
  EXPECT_GE(guns, 2);
}

}  // namespace
}  // namespace ovr
