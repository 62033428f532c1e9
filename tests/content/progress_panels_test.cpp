// What a player sees of their progress: the stars a win earns (on the victory
// panel, then on the level select after a restart) and the defeat panel's
// offer of the shop when the wallet can pay for an upgrade.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

using nlohmann::json;

// The first car's health, which the level begins with.
constexpr float kStartHealth = 1000;

// The rule, worked out here: three stars from three quarters of the health
// left, two from two fifths, one below.
int starsFor(float health) {
  const float share = health / kStartHealth;
  return share >= 0.75f ? 3 : share >= 0.4f ? 2 : 1;
}

// As the panels draw them: filled stars, then hollow ones.
const char* const kStarTexts[] = {"", "\u2605\u2606\u2606", "\u2605\u2605\u2606", "\u2605\u2605\u2605"};

std::string textAt(const json& state, const std::string& path) {
  for (const json& c : state["ui"])
    if (c["path"] == path && c.contains("text")) return c["text"].get<std::string>();
  return "<not shown>";
}

const std::string kLevelOneStars = "Canvas/MainMenu/Levels/Page1/Cell1/Level1/Stars";
const std::string kPanelStars = "Canvas/FinishPanel/Inside/Box/Stars";

struct Win {
  float hurtSeconds;  // how long three zombies strike the car before the level is won
};

// Level 1 won on the store as it stands: three zombies by the car for a while,
// then the kill target reached. The state of the moment the panel shows.
json winLevelOne(float hurtSeconds, bool freshStore) {
  std::string script = "wait 30\n";
  if (hurtSeconds > 0)
    script += "spawn zombie -3.6 0 -9.6 180\nspawn zombie -2 0 -10 200\nspawn zombie -5 0 -10 160\nwait-seconds " +
              std::to_string(hurtSeconds) + "\n";
  script += "set Scoar.m_Score 15\nwait 5\n";
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--state - --scene Scene3 --level 1", freshStore}, script);
  EXPECT_EQ(r.status, 0) << r.out.substr(0, 2000);
  return r.state();
}

// A restart: a new process on the same store (or a fresh one), at the menu.
json menuAfterRestart(bool freshStore = false) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--state - --scene Scene", freshStore}, "wait 10\n");
  EXPECT_EQ(r.status, 0) << r.out.substr(0, 2000);
  return r.state();
}

TEST(LevelStars, AWinEarnsStarsFromTheHealthLeftAndTheLevelSelectShowsTheBestAfterARestart) {
  EXPECT_EQ(textAt(menuAfterRestart(true), kLevelOneStars), "") << "no stars before the first win";
  // Worse, then better, then worse again: the level select keeps the best.
  const Win wins[] = {{14}, {11}, {0}, {14}};
  int best = 0;
  std::set<int> seen;
  for (const Win& w : wins) {
    json won = winLevelOne(w.hurtSeconds, false);
    const float health = won["globals"]["Herth.m_Haelth"].get<float>();
    const int earned = starsFor(health);
    EXPECT_EQ(textAt(won, kPanelStars), kStarTexts[earned])
        << "the victory panel after " << w.hurtSeconds << " s of blows, health " << health;
    best = std::max(best, earned);
    seen.insert(earned);
    EXPECT_EQ(textAt(menuAfterRestart(), kLevelOneStars), kStarTexts[best]) << "after the win with health " << health;
  }
  EXPECT_EQ(seen.size(), 3u) << "the blows leave each of the three results once";
}

TEST(LevelStars, ABrokenStoredValueShowsNoStarsAndSaysWhichKey) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--state - --scene Scene"}, "store int ProgressStars1 7\nwait 10\n");
  ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
  json s = r.state();
  EXPECT_EQ(textAt(s, kLevelOneStars), "");
  EXPECT_NE(r.out.find("ProgressStars1"), std::string::npos);
  EXPECT_EQ(s["store"]["ProgressStars1"], 7) << "the value is reported, not overwritten";
}

// Level 20 for a player who touches nothing is lost within seconds.
json defeatedWith(float cash, const std::string& more = "") {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--state - --scene Scene3 --level 20"},
                           "store int LevelF19 1\nset Cash.CashF " + std::to_string(static_cast<int>(cash)) +
                               "\nwait-seconds 12\n" + more);
  EXPECT_EQ(r.status, 0) << r.out.substr(0, 2000);
  return r.state();
}

TEST(DefeatPanel, OffersTheShopOnlyWhenTheWalletPaysForTheCheapestStep) {
  const std::string offer = "Player0/Hud/DefeatPanel/Shop/Label";
  json poor = defeatedWith(999);
  ASSERT_LE(poor["globals"]["Herth.m_Haelth"].get<float>(), 0) << "the level was lost";
  EXPECT_EQ(textAt(poor, "Player0/Hud/DefeatPanel/Title"), "Overrun!");
  EXPECT_EQ(textAt(poor, offer), "<not shown>") << "$999 pays for no step (the cheapest costs $1000)";
  json rich = defeatedWith(1000);
  EXPECT_EQ(textAt(rich, offer), "Upgrade in the shop: $1000");
}

TEST(DefeatPanel, OneTapOnTheOfferOpensTheUpgradePanelsInTheMenu) {
  json s = defeatedWith(5000, "click \"Upgrade in the shop: $1000\"\nwait 30\n");
  EXPECT_EQ(s["scene"], "Scene");
  EXPECT_NE(textAt(s, "Canvas/Shop/UpgradePanels/Damage/Price"), "<not shown>") << "the upgrade panels are open";
  EXPECT_EQ(s["globals"]["ShopOffer.OpenShop"], false) << "the menu took the offer once";
}

}  // namespace
}  // namespace ovr::test
