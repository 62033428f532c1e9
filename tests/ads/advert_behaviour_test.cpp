// What the adverts do to the game: the reward, the keepers across scenes, the
// in-level menu's scene changes that never wait for an advert.
#include <gtest/gtest.h>

#include "ads/ADbanrScript.h"
#include "ads/AdsManager.h"
#include "ads/adsManagerRewrd.h"
#include "backends/ads/advert_card.h"
#include "flow/Cash.h"
#include "flow/ManegerMin.h"
#include "tests/ads/ad_world.h"

namespace ovr::test {
namespace {

TEST(RewardedAdvert, WatchedToTheEndPaysOnceAndStoresTheWallet) {
  AdWorld w("rewarded");
  // `seconds` runs one frame more than the time needs: 0.5 s at 60 frames a second gives 31
  // frames, and the 2 s advert below gives 121. The extra frame carries the run past the mark.
  w.seconds(kLoadSeconds);
  w.callAll(&adsManagerRewrd::ShowAdRewrad);
  w.seconds(kAdvertSeconds);
  // The wallet of 500 plus a reward of 10000. The running value and the stored one are checked
  // apart, because the payment has to reach both.
  EXPECT_EQ(Cash::CashF, 10500);
  ASSERT_TRUE(w.store.hasKey("CashF"));
  EXPECT_EQ(w.store.getFloat("CashF"), 10500);

  // The advert is not requested again: a second press in the same scene does nothing.
  w.newLines();
  w.callAll(&adsManagerRewrd::ShowAdRewrad);
  // Long enough for a whole advert to load and play, so a wrongly accepted press would show up in
  // the wallet or in the log.
  w.seconds(kLoadSeconds + kAdvertSeconds);
  EXPECT_EQ(Cash::CashF, 10500);
  EXPECT_TRUE(w.newLines().empty());
  EXPECT_FALSE(w.ads.card().open);
}

TEST(RewardedAdvert, ATapBeforeTheAdvertHasLoadedShowsItOnceLoaded) {
  AdWorld w("rewarded");
  w.frames(1);
  w.callAll(&adsManagerRewrd::ShowAdRewrad);
  w.callAll(&adsManagerRewrd::ShowAdRewrad);  // a second tap while waiting shows it once
  EXPECT_FALSE(w.ads.card().open);
  w.seconds(kLoadSeconds);
  EXPECT_TRUE(w.ads.card().open) << "shown as it loaded";
  w.seconds(kAdvertSeconds);
  EXPECT_EQ(Cash::CashF, 10500);
  EXPECT_EQ(w.store.getFloat("CashF"), 10500);
  EXPECT_FALSE(w.ads.card().open);
}

TEST(RewardedAdvert, WithoutATapTheLoadedAdvertWaits) {
  AdWorld w("rewarded");
  w.seconds(kLoadSeconds + kAdvertSeconds);
  EXPECT_FALSE(w.ads.card().open);
  EXPECT_EQ(Cash::CashF, 500);
}

TEST(RewardedAdvert, AServiceThatReportsTheRewardTwicePaysOnce) {
  AdWorld w("rewarded");
  w.ads.setRewardReports(2);
  w.seconds(kLoadSeconds);
  w.callAll(&adsManagerRewrd::ShowAdRewrad);
  w.seconds(kAdvertSeconds);
  EXPECT_EQ(Cash::CashF, 10500);
  EXPECT_EQ(w.store.getFloat("CashF"), 10500);
}

TEST(RewardedAdvert, ClosedEarlyPaysNothing) {
  AdWorld w("rewarded");
  // Puts a known amount in the store, so the check below has something to compare; a payment would
  // have replaced it with the new total.
  w.store.setFloat("CashF", 500);
  w.seconds(kLoadSeconds);
  w.callAll(&adsManagerRewrd::ShowAdRewrad);
  // 1.5 s of the 2 s advert: the card is still open and the reward not yet due when it is closed.
  w.seconds(kAdvertSeconds - 0.5f);
  w.callAll(&AdvertCard::Close);
  w.frames(2);
  EXPECT_EQ(Cash::CashF, 500);
  EXPECT_EQ(w.store.getFloat("CashF"), 500);
  EXPECT_FALSE(w.ads.card().open);
  EXPECT_TRUE(w.components<AdvertCard>().empty()) << "the card's object goes with the card";
}

TEST(RewardedAdvert, PausedGameStillRunsTheAdvert) {
  AdWorld w("rewarded");
  // At time scale 0 the game's own clock stands still, so the load and the advert have to run on
  // unscaled time to get through the waits below.
  w.world->setTimeScale(0);
  w.seconds(kLoadSeconds);
  w.callAll(&adsManagerRewrd::ShowAdRewrad);
  w.seconds(kAdvertSeconds);
  EXPECT_EQ(Cash::CashF, 10500);
}

TEST(Keeper, SurvivesSceneChangesAndASecondIsRemovedAfterItsFirstFrame) {
  AdWorld w("keeper");
  w.frames(1);
  ADbanrScript* first = ADbanrScript::Instance();
  ASSERT_NE(first, nullptr);
  // The baseline for the counts that follow: 2 adverts now, 4 while both keepers are alive, and 2
  // again once the second is gone.
  const size_t adverts = w.ads.advertCount();
  EXPECT_EQ(adverts, 2u) << "its interstitial and its banner";

  w.world->loadSceneNow("keeper");
  // The second keeper came alive with the scene and asked for its own two adverts.
  EXPECT_EQ(w.components<ADbanrScript>().size(), 2u);
  EXPECT_EQ(w.ads.advertCount(), adverts + 2);
  w.frames(1);
  auto keepers = w.components<ADbanrScript>();
  ASSERT_EQ(keepers.size(), 1u);
  // Pointers are compared, not just the count: the keeper that stays must be the first one, since
  // its adverts are the ones already loaded or loading.
  EXPECT_EQ(keepers[0], first);
  EXPECT_EQ(ADbanrScript::Instance(), first);
  EXPECT_EQ(w.ads.advertCount(), adverts) << "the removed keeper's adverts went with it";

  w.world->loadSceneNow("Scene");
  w.frames(1);
  EXPECT_EQ(w.components<ADbanrScript>().size(), 1u);
  w.seconds(kLoadSeconds);
  EXPECT_EQ(w.ads.shownBanners().size(), 1u) << "the keeper's banner stays up in the next scene";
}

TEST(Keeper, BannerPokeWritesTheCheckOncePerFrameAndMakesOneBanner) {
  AdWorld w("keeper");
  w.frames(1);
  // Drops what the first frame wrote, so the count below covers exactly the five frames that
  // follow.
  w.newLines(true);
  w.frames(5);
  auto lines = w.newLines(true);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "is banner is show"), 5);
  // Five more checks must not have asked for another banner: still one interstitial and one
  // banner.
  EXPECT_EQ(w.ads.advertCount(), 2u);
}

TEST(Keeper, FlagsFollowTheInterstitial) {
  AdWorld w("keeper");
  w.seconds(kLoadSeconds);
  w.callAll(&ADbanrScript::ShowIinstertitial);
  ADbanrScript* keeper = ADbanrScript::Instance();
  EXPECT_TRUE(keeper->intersitialLoaded);
  EXPECT_FALSE(keeper->intersitialClosed);
  w.callAll(&AdvertCard::Close);  // the card's object exists only from the next frame
  w.frames(1);
  // The first Close ran over an empty list and left the advert open; this one finds the card, and
  // the frame after it delivers the close to the keeper.
  w.callAll(&AdvertCard::Close);
  w.frames(1);
  EXPECT_FALSE(keeper->intersitialLoaded);
  EXPECT_TRUE(keeper->intersitialClosed);
}

TEST(Manager, EveryManagerSurvivesAndIsNamedAfterItsClass) {
  AdWorld w("manager");
  w.frames(1);
  w.world->loadSceneNow("manager");
  w.frames(1);
  auto managers = w.components<AdsManager>();
  // Loading the scene twice leaves two managers, where a second keeper would have been removed.
  // `Instance` goes on returning the first of them.
  ASSERT_EQ(managers.size(), 2u);
  EXPECT_EQ(managers[0]->object().name(), "AdsManager");
  EXPECT_EQ(AdsManager::Instance(*w.world), managers[0]);
  EXPECT_EQ(managers[0]->videoAdMobId, w.ads.unitId(AdUnit::ManagerVideo));
}

// `leave` is the menu method under test, and `loadedFirst` decides whether the interstitial has
// had time to load before it is called.
struct LeaveCase {
  const char* name;
  void (ManegerMin::*leave)();
  std::string scene;
  bool loadedFirst;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class MenuLeaves : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(MenuLeaves, LoadsTheSceneAtOnceAndShowsTheAdvertOnlyWhenLoaded) {
  const LeaveCase& c = GetParam();
  AdWorld w("Scene3");
  // 31 frames get past the half-second load; 2 frames, a thirtieth of a second, fall well short of
  // it.
  w.frames(c.loadedFirst ? static_cast<int>(kLoadSeconds * kFps) + 1 : 2);
  w.newLines();
  // The pointer is good only until the scene changes, so the menu is not touched after the next
  // frame.
  ManegerMin* menu = w.components<ManegerMin>().at(0);
  (menu->*c.leave)();
  // Checked before any frame runs: the card has to open inside the call itself, while the menu
  // still exists.
  EXPECT_EQ(w.ads.card().open, c.loadedFirst);
  w.frames(1);
  EXPECT_EQ(w.world->activeSceneName(), c.scene) << "the scene changes in the same frame, advert or not";
  if (c.loadedFirst) {
    EXPECT_EQ(w.newLines(), std::vector<std::string>{"HandleAdOpened event received"});
    EXPECT_EQ(w.components<AdvertCard>().size(), 1u) << "the card stays over the new scene";
  } else {
    EXPECT_TRUE(w.newLines().empty());
    EXPECT_TRUE(w.components<AdvertCard>().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuLeaves,
                         ::testing::Values(LeaveCase{"QuitWithAdvert", &ManegerMin::quet, "Scene", true},
                                           LeaveCase{"QuitWithoutAdvert", &ManegerMin::quet, "Scene", false},
                                           LeaveCase{"ReplayWithAdvert", &ManegerMin::Repear, "Scene3", true},
                                           LeaveCase{"ReplayWithoutAdvert", &ManegerMin::Repear, "Scene3", false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
