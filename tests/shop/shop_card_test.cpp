// The shop's cards over the car and gun carousels, played through the menu scene:
// the entry's name and figures, and "In use" for the one the levels take.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

// The text a shown control under `path` reads, or "<hidden>".
std::string shownText(const nlohmann::json& state, const std::string& path) {
  for (const auto& e : state["ui"])
    if (e["path"] == path && e.contains("text")) return e["text"];
  return "<hidden>";
}

struct Step {
  std::string script;  // what the player does from the last step
  int entry;           // the card shown
  const char* name;
  const char* figures;
  const char* badge;   // "<hidden>" for none
  const char* price;   // the carousel's own: "$0" while owned
};

void play(const std::string& buy, const std::string& toCarousel, const std::vector<Step>& steps) {
  std::string script = "store float CashF 50000\nwait 2\nclick Cars\nwait 2\n" + toCarousel;
  for (size_t i = 0; i < steps.size(); ++i)
    script += steps[i].script + "wait 3\nstate " + testFile("_" + std::to_string(i) + ".json") + "\n";
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene"}, script);
  ASSERT_EQ(r.status, 0) << r.out;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    const auto state = readState(testFile("_" + std::to_string(i) + ".json"));
    const std::string card = buy + "/Card" + std::to_string(s.entry);
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(shownText(state, card + "/Name"), s.name);
    EXPECT_EQ(shownText(state, card + "/Figures"), s.figures);
    EXPECT_EQ(shownText(state, buy + "/Badge"), s.badge);
    EXPECT_EQ(shownText(state, buy + "/Price"), s.price);
    EXPECT_EQ(shownText(state, buy + "/Buy"), "Buy") << "the carousel's own Buy stays";
    for (int other = 0; other < 4; ++other) {
      if (other != s.entry) {
        EXPECT_EQ(shownText(state, buy + "/Card" + std::to_string(other) + "/Name"), "<hidden>");
      }
    }
  }
}

TEST(ShopCard, CarsShowTheirNamesFiguresAndWhetherTheyAreInUse) {
  // The figures are the player cars' own: health 1000 and drive 2000 for the free car,
  // 1300 and 2600 for the second (10000 to buy).
  play("Canvas/Shop/Browse/Buy/CarBuy", "",
       {{"", 0, "Blue runner", "Health 1000   Drive 2000", "In use", "$0"},
        {"click >\n", 1, "Red racer", "Health 1300   Drive 2600", "<hidden>", "$10000"},
        {"click Buy\n", 1, "Red racer", "Health 1300   Drive 2600", "In use", "$0"},
        {"click >\n", 2, "Green hauler", "Health 1800   Drive 3600", "<hidden>", "$20000"}});
}

TEST(ShopCard, GunsShowTheirFireRateAndDamage) {
  // Two bullets a muzzle, one damage a bullet: the single barrel puts out 2 a frame, the twin 4.
  play("Canvas/Shop/Browse/Buy/GunBuy", "click Guns\nwait 2\n",
       {{"", 0, "Single", "Fire rate 2 a frame   Damage 2 a frame", "In use", "$0"},
        {"click >\n", 1, "Twin", "Fire rate 4 a frame   Damage 4 a frame", "<hidden>", "$20000"},
        {"click Buy\n", 1, "Twin", "Fire rate 4 a frame   Damage 4 a frame", "In use", "$0"}});
}

TEST(ShopCard, GunsShowTheHeatTheyGatherWithTheUpgradeBoughtSoFar) {
  // From cold, a gun overheats at 100: at the built-in 15 a second after 6.7 s; with the
  // heat upgrade's first step (13) after 7.7 s, its fourth (8) after 12.5 s.
  struct Case {
    const char* stored;  // the heat upgrade's effect key, or none
    const char* line;
  } cases[] = {{"", "Heat 15/s, overheats in 6.7 s"},
               {"store float Hotafier211 13\n", "Heat 13/s, overheats in 7.7 s"},
               {"store float Hotafier211 8\n", "Heat 8/s, overheats in 12.5 s"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -"},
                             std::string(c.stored) + "wait 2\nclick Cars\nwait 2\nclick Guns\nwait 2\nclick >\nwait 2\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(shownText(r.state(), "Canvas/Shop/Browse/Buy/GunBuy/Heat"), c.line) << "the same for every gun";
  }
}

TEST(ShopCard, TheCarsNotEnoughCashPanelClosesAndTheCarStaysForSale) {
  const std::string open = testFile("_open.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -"},
                           "wait 2\nclick Cars\nwait 2\nclick >\nwait 2\nclick Buy\nwait 2\nstate " + open +
                               "\nclick Close\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string panel = "Canvas/Shop/Browse/Buy/CarBuy/CashPanel/Box/Title";
  EXPECT_EQ(shownText(readState(open), panel), "Not enough cash");
  const auto s = r.state();
  EXPECT_EQ(shownText(s, panel), "<hidden>");
  EXPECT_EQ(shownText(s, "Canvas/Shop/Browse/Buy/CarBuy/Price"), "$10000");
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 500) << "closing buys nothing";
}

// The menu's rewarded advert loads half a second after the scene comes up; a
// player who opens the cash panel at once and taps its advert in the panel's
// first frame still gets the advert, watched to its end, and its 10000.
TEST(ShopCard, AnAdvertTappedInThePanelsFirstFrameShowsOnceLoadedAndPays) {
  const std::string early = testFile("_early.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -"},
                           "wait 2\nclick Cars\nwait 1\nclick >\nwait 1\nclick Buy\n"
                           "click \"Watch an advert: +$10000\"\nstate " + early + "\nwait 900\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto before = readState(early);
  EXPECT_EQ(shownText(before, "Canvas/Shop/Browse/Buy/CarBuy/CashPanel/Box/Title"), "Not enough cash");
  for (const auto& line : before["log"])
    EXPECT_NE(line, "HandleRewardedAdLoaded event received") << "the tap came before the advert loaded";
  const auto s = r.state();
  std::vector<std::string> rewarded;
  for (const auto& line : s["log"])
    if (const std::string l = line; l.rfind("HandleRewardedAd", 0) == 0) rewarded.push_back(l.substr(0, l.find(" event")));
  // The service's own reward figure is only logged; the wallet's payout is fixed.
  EXPECT_EQ(rewarded, (std::vector<std::string>{"HandleRewardedAdLoaded", "HandleRewardedAdOpening",
                                                "HandleRewardedAdRewarded", "HandleRewardedAdClosed"}));
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 10500);
}

}  // namespace
}  // namespace ovr::test
