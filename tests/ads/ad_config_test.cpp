// The deployment's advert identifiers: the shipped file, and files that cannot
// be used, each refused with the file and the entry at fault.
#include <gtest/gtest.h>

#include <fstream>

#include "backends/ads/ad_config.h"
#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

// The deployment's identifiers, written out here: the shipped file and the
// copy compiled into the build must both hold them, each unit under its own key.
AdConfig expectedDeployment() {
  AdConfig c;
  c.applicationId = "overrun-app-0001";
  // The list is compared as a whole and in order, so two swapped units fail the test just as a
  // mistyped one does.
  c.units = {"overrun-unit/interstitial/menu", "overrun-unit/interstitial/keeper", "overrun-unit/banner/keeper",
             "overrun-unit/banner/scene",      "overrun-unit/rewarded/cash",       "overrun-unit/video/manager"};
  return c;
}

TEST(AdConfig, TheShippedFileAndTheBuiltInCopyHoldTheDeploymentsIdentifiers) {
  const AdConfig expected = expectedDeployment();
  // Both sources go through the same two checks. The trace puts the source's name into a failure,
  // since the compared values alone would not tell which copy is off.
  for (const auto& [source, config] : {std::pair{"config/ads.json", loadAdConfig(ADS_CONFIG_FILE)},
                                       std::pair{"built-in", shippedAdConfig()}}) {
    SCOPED_TRACE(source);
    EXPECT_EQ(config.applicationId, expected.applicationId);
    EXPECT_EQ(config.units, expected.units);
  }
}

// `message` holds only what follows the "deploy/ads.json: " prefix; the test adds the prefix
// itself.
struct BadCase {
  const char* name;
  std::string text;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BrokenAdConfig : public ::testing::TestWithParam<BadCase> {};

// Five of the six units, without the enclosing braces, so that each case can finish the object its
// own way: closed at once it lacks managerVideo, and with managerVideo appended it is complete.
const char* const kUnits =
    R"("menuInterstitial": "a", "keeperInterstitial": "b", "keeperBanner": "c", "sceneBanner": "d", "rewarded": "e")";

// FAIL() returns from the test instead of throwing, so the catch below cannot swallow it. An
// exception of another type is not caught here and GoogleTest reports it as a failure.
TEST_P(BrokenAdConfig, IsRefusedNamingTheFileAndEntry) {
  try {
    parseAdConfig(GetParam().text, "deploy/ads.json");
    FAIL() << "accepted";
  } catch (const AdConfigError& e) {
    // The whole text is compared, not a part of it, so a change of wording in the parser has to be
    // made in the table too.
    EXPECT_EQ(std::string(e.what()), "deploy/ads.json: " + GetParam().message);
  }
}

// Each case breaks one thing and leaves the rest usable, so the message can only come from that
// entry. NotJson stops after 18 characters, which is why the error is expected at column 19; the
// rest of that message is the JSON library's own wording.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAdConfig,
    ::testing::Values(
        BadCase{"NotJson", "{\"applicationId\": ",
                "not valid JSON: parse error at line 1, column 19: syntax error while parsing value - unexpected end of "
                "input; expected '[', '{', or a literal"},
        BadCase{"MissingUnit", std::string(R"({"applicationId": "x", "units": {)") + kUnits + "}}",
                "units.managerVideo: missing"},
        BadCase{"EmptyIdentifier",
                std::string(R"({"applicationId": "", "units": {)") + kUnits + R"(, "managerVideo": "f"}})",
                "applicationId: needs a non-empty text"},
        BadCase{"UnknownUnit",
                std::string(R"({"applicationId": "x", "units": {)") + kUnits + R"(, "managerVideo": "f", "extra": "g"}})",
                "units.extra: unknown unit"},
        BadCase{"NoUnits", R"({"applicationId": "x"})", "units: needs an object"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AdConfig, AMissingFileIsNamed) {
  try {
    loadAdConfig("/nonexistent/ads.json");
    FAIL() << "accepted";
  } catch (const AdConfigError& e) {
    EXPECT_EQ(std::string(e.what()), "/nonexistent/ads.json: cannot open the advert configuration");
  }
}

// The runner: a named file that cannot be used stops the run before it starts.
TEST(AdConfigRun, ABrokenNamedFileStopsTheRun) {
  std::string file = testFile("ads.json");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the runner opens the file.
  std::ofstream(file) << "{ broken";
  RunResult r = runOverrun({ADS_CONTENT_DIR, "--ads-config " + file}, "wait 1\n");
  EXPECT_EQ(r.status, 2) << r.out;
  // Only the start of the message is looked for; the parser's details are covered by the table
  // above.
  EXPECT_NE(r.out.find(file + ": not valid JSON"), std::string::npos) << r.out;
}

// The card through the runner: opened by the game, closed by `call AdvertCard.Close`.
TEST(AdCardRun, TheRunnerClosesTheCardAndNothingIsPaid) {
  // Twenty frames cover the 0.2 second load, and sixty more are about one second of the three the
  // advert lasts, so the close comes before the reward is due.
  RunResult r = runOverrun({ADS_CONTENT_DIR, "--scene rewarded --state - --ads-delay 0.2 --ads-length 3"},
                           "wait 20\ncall adsManagerRewrd.ShowAdRewrad\nwait 60\ncall AdvertCard.Close\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto state = r.state();
  EXPECT_EQ(state["globals"]["Cash.CashF"], 500);
  // The tag may be absent or counted as 0. The `contains` test comes first because indexing a
  // missing key would insert a null, which differs from 0.
  EXPECT_FALSE(state["tags"].contains("Advert") && state["tags"]["Advert"] != 0);
  std::vector<std::string> log = state["log"];
  EXPECT_EQ(log, (std::vector<std::string>{"HandleRewardedAdLoaded event received",
                                           "HandleRewardedAdOpening event received",
                                           "HandleRewardedAdClosed event received"}));
}

TEST(AdCardRun, FailingServiceLogsTheMessage) {
  // With no advert to show, leaving the menu must still reach the next scene, and the text given
  // to --ads-fail must come back in the log line.
  RunResult r = runOverrun({ADS_CONTENT_DIR, "--scene Scene3 --state - --ads-delay 0 --ads-fail Offline"},
                           "wait 3\ncall ManegerMin.quet\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto state = r.state();
  EXPECT_EQ(state["scene"], "Scene");
  std::vector<std::string> log = state["log"];
  EXPECT_EQ(log, std::vector<std::string>{"HandleFailedToReceiveAd event received with message: Offline"});
}

}  // namespace
}  // namespace ovr::test
