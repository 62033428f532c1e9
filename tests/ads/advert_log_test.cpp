// Every advert component's log lines for its events, in order, through a world
// with the simulated service: one table of scenes, what the player does, and
// the lines the run writes.
#include <gtest/gtest.h>

#include <functional>

#include "ads/ADbanrScript.h"
#include "ads/AdsManager.h"
#include "ads/adsManagerRewrd.h"
#include "flow/ManegerMin.h"
#include "tests/ads/ad_world.h"

namespace ovr::test {
namespace {

using Lines = std::vector<std::string>;

// Lines that several components write in the same words. Texts that belong to one component are
// spelled out in its cases.
const std::string kAdLoaded = "HandleAdLoaded event received";
const std::string kAdOpened = "HandleAdOpened event received";
const std::string kAdClosed = "HandleAdClosed event received";
const std::string kAdLeaving = "HandleAdLeavingApplication event received";
// Given to the service as the reason of failure and expected back, word for word, at the end of
// the failure lines.
const std::string kNoFill = "No fill";

// An empty `failure` lets the adverts load. `play` receives the world with its scene loaded but no
// frame run yet, so it has to move time on itself.
struct LogCase {
  const char* name;
  std::string scene;
  std::optional<std::string> failure;
  // Takes lambdas as well as plain functions; the cases that only wait for a failed load pass
  // `loadAdverts` itself.
  std::function<void(AdWorld&)> play;
  Lines expected;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class AdvertLog : public ::testing::TestWithParam<LogCase> {};

// The lines are compared as a whole list, so an extra, missing or misplaced line fails the case.
// Reading starts at the beginning of the log unless `play` has already read some of it, and the
// keeper's per-frame banner line is left out.
TEST_P(AdvertLog, WritesEachEventsLineInOrder) {
  const LogCase& c = GetParam();
  AdWorld w(c.scene, c.failure);
  c.play(w);
  EXPECT_EQ(w.newLines(), c.expected);
}

// 31 frames for the half-second load. It also serves as the wait for an advert that is requested
// again after a show.
void loadAdverts(AdWorld& w) { w.seconds(kLoadSeconds); }
// 121 frames for the 2 s advert, counted from the show, so it runs to its end and closes by
// itself.
void watch(AdWorld& w) { w.seconds(kAdvertSeconds); }

// Each case gives a scene, an optional failure, the player's actions and the exact log. Cases that
// test a later step read the log once beforehand to drop the loading lines.
INSTANTIATE_TEST_SUITE_P(
    Events, AdvertLog,
    ::testing::Values(
        // The menu goes with the level scene, and its handlers with it: the close
        // of an advert shown on the way out reaches nobody.
        LogCase{"MenuInterstitialOnTheWayOut", "Scene3", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  // Leaving shows the advert and changes the scene, so only the lines up to the
                  // opening are expected, although the advert is then watched to its end.
                  w.callAll(&ManegerMin::quet);
                  watch(w);
                },
                {kAdLoaded, kAdOpened}},
        LogCase{"MenuInterstitialWatched", "Scene3", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  // Shows the interstitial directly instead of through the menu's exit, so the
                  // menu stays alive to hear the close.
                  for (ManegerMin* m : w.components<ManegerMin>()) m->interstitial.showIfLoaded();
                  watch(w);
                },
                {kAdLoaded, kAdOpened, kAdClosed}},
        LogCase{"MenuInterstitialClosedEarly", "Scene3", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  for (ManegerMin* m : w.components<ManegerMin>()) m->interstitial.showIfLoaded();
                  w.frames(2);
                  // Closes through the service rather than the card's component. The frame after
                  // it lets the close reach the log.
                  w.ads.closeCard();
                  w.frames(1);
                },
                {kAdLoaded, kAdOpened, kAdClosed}},
        LogCase{"MenuInterstitialTapped", "Scene3", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  for (ManegerMin* m : w.components<ManegerMin>()) m->interstitial.showIfLoaded();
                  w.frames(1);
                  // A tap on an interstitial also closes it: the closed line comes first and the
                  // leaving line after it.
                  w.ads.tapCard();
                  w.frames(1);
                },
                {kAdLoaded, kAdOpened, kAdClosed, kAdLeaving}},
        LogCase{"MenuInterstitialFailsToLoad", "Scene3", kNoFill, loadAdverts,
                {"HandleFailedToReceiveAd event received with message: No fill"}},
        LogCase{"SceneBannerTapped", "banner", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  // The index picks the scene's one banner. A tapped banner reports the same
                  // opened, closed and leaving sequence as a tapped card.
                  w.ads.tapBanner(0);
                  w.frames(1);
                },
                {kAdLoaded, kAdOpened, kAdClosed, kAdLeaving}},
        LogCase{"SceneBannerFails", "banner", kNoFill, loadAdverts,
                {"HandleFailedToReceiveAd event received with message: No fill"}},
        LogCase{"RewardedWatchedToTheEnd", "rewarded", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  // The reward line has to come before the closed line; an advert closed too early
                  // would lack it.
                  w.callAll(&adsManagerRewrd::ShowAdRewrad);
                  watch(w);
                },
                {"HandleRewardedAdLoaded event received", "HandleRewardedAdOpening event received",
                 "HandleRewardedAdRewarded event received for 10 coins", "HandleRewardedAdClosed event received"}},
        LogCase{"RewardedFailsToLoadAndThePressDoesNothing", "rewarded", kNoFill,
                [](AdWorld& w) {
                  loadAdverts(w);
                  w.callAll(&adsManagerRewrd::ShowAdRewrad);
                  // Two frames in which the refused press could still write something; the
                  // expected list holds the load failure alone.
                  w.frames(2);
                },
                {"HandleRewardedAdFailedToLoad event received with message: No fill"}},
        LogCase{"RewardedFailsToShowOverAnotherAdvert", "rewarded_and_keeper", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  // The order of the two calls matters: the keeper's interstitial takes the screen
                  // first, so the rewarded advert, though loaded, is refused with the reason in
                  // its log line.
                  w.callAll(&ADbanrScript::ShowIinstertitial);
                  w.callAll(&adsManagerRewrd::ShowAdRewrad);
                  w.frames(1);
                },
                {"HandleRewardedAdLoaded event received", "loaded and showed interstitial",
                 "HandleRewardedAdFailedToShow event received with message: Another advert is showing"}},
        LogCase{"KeeperThreeShowsThenOneClose", "keeper", {},
                [](AdWorld& w) {
                  // Called before anything has loaded, so it writes the first "Not Ready Yat".
                  // After the load the second call shows the advert, and the third finds it used
                  // up and writes the line again. The single close then writes three lines, as
                  // many as there were show calls.
                  w.callAll(&ADbanrScript::ShowIinstertitial);
                  loadAdverts(w);
                  w.callAll(&ADbanrScript::ShowIinstertitial);
                  w.callAll(&ADbanrScript::ShowIinstertitial);
                  watch(w);
                },
                {"Not Ready Yat", "loaded and showed interstitial", "Not Ready Yat", "succes, is ad is Closed now",
                 "succes, is ad is Closed now", "succes, is ad is Closed now"}},
        LogCase{"ManagerAtStartAndAfterItsVideo", "manager", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  w.callAll(&AdsManager::ShowVideoReward);
                  watch(w);
                  // After its video closes the manager asks for another one; this wait lets it
                  // load and gives the last expected line.
                  loadAdverts(w);
                },
                {kAdLoaded, "HandleRewardBasedVideoLoaded event received", kAdLoaded,
                 "HandleRewardBasedVideoOpened event received", "HandleRewardBasedVideoStarted event received",
                 "HandleRewardBasedVideoRewarded event received for 10 coins",
                 "HandleRewardBasedVideoClosed event received", "HandleRewardBasedVideoLoaded event received"}},
        LogCase{"ManagerInterstitialTappedThenReloaded", "manager", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  // Drops the three loading lines of the start, so the expected list begins with
                  // the show.
                  w.newLines();
                  w.callAll(&AdsManager::ShowInterstitial);
                  w.frames(1);
                  w.ads.tapCard();
                  w.frames(1);
                  // Gives the interstitial requested after the close time to load. Note that the
                  // manager's line for leaving the application is worded differently from the
                  // menu's.
                  loadAdverts(w);
                },
                {kAdOpened, kAdClosed, "HandleAdLeftApplication event received", kAdLoaded}},
        LogCase{"ManagerVideoClosedEarlyThenTapped", "manager", {},
                [](AdWorld& w) {
                  loadAdverts(w);
                  w.newLines();
                  w.callAll(&AdsManager::AdMobShowVideo);
                  w.frames(1);
                  // Closed one frame after opening, so the sequence goes from started to closed
                  // with no reward line between them.
                  w.ads.closeCard();
                  w.frames(1);
                  // Without this wait the second show would find no video, because the first one
                  // is used up.
                  loadAdverts(w);
                  w.callAll(&AdsManager::AdMobShowVideo);
                  w.frames(1);
                  w.ads.tapCard();
                  // The case ends one frame after the tap, too soon for another video to load, so
                  // no further loaded line is expected.
                  w.frames(1);
                },
                {"HandleRewardBasedVideoOpened event received", "HandleRewardBasedVideoStarted event received",
                 "HandleRewardBasedVideoClosed event received", "HandleRewardBasedVideoLoaded event received",
                 "HandleRewardBasedVideoOpened event received", "HandleRewardBasedVideoStarted event received",
                 "HandleRewardBasedVideoClosed event received",
                 "HandleRewardBasedVideoLeftApplication event received"}},
        LogCase{"ManagerFailsToLoad", "manager", kNoFill, loadAdverts,
                {"HandleFailedToReceiveAd event received with message: No fill",
                 "HandleRewardBasedVideoFailedToLoad event received with message: No fill",
                 "HandleFailedToReceiveAd event received with message: No fill"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
