// The open full-screen advert covers the game's controls: presses go to the
// card, not to the button underneath, until the card closes.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

bool fired(const nlohmann::json& state) { return state["globals"]["buttenFier.FireButten"].get<bool>(); }
bool cardOpen(const nlohmann::json& state) { return state["tags"].value("Advert", 0) > 0; }

TEST(AdCardPointer, TheOpenCardTakesThePressesMeantForTheControlsUnderIt) {
  const std::string held = testFile("_held.json"), open = testFile("_open.json"), closed = testFile("_closed.json");
  // "Fire" fills the screen's centre; the card's close corner is the top right of 1280x720.
  RunResult r = runOverrun({ADS_CONTENT_DIR, "--scene card_over_controls --state - --ads-delay 0.2 --ads-length 30"},
                           "wait 20\n"
                           // Held down on Fire when the card opens: let go, not clicked.
                           "pointer 640 360\nkey down Mouse0\nwait 1\ncall adsManagerRewrd.ShowAdRewrad\nwait 1\n"
                           "key up Mouse0\nwait 1\nstate " + held + "\n" +
                           // A tap on the card where Fire is.
                           "key tap Mouse0\nwait 2\nstate " + open + "\n" +
                           "pointer 1194 676\nkey tap Mouse0\nwait 2\nstate " + closed + "\n" +
                           "pointer 640 360\nkey tap Mouse0\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto atHeld = readState(held), atOpen = readState(open), atClosed = readState(closed);
  EXPECT_TRUE(cardOpen(atHeld));
  EXPECT_FALSE(fired(atHeld)) << "a release under the card is no click";
  EXPECT_TRUE(cardOpen(atOpen)) << "a tap on a rewarded advert leaves it running";
  EXPECT_FALSE(fired(atOpen));
  EXPECT_FALSE(cardOpen(atClosed)) << "the close corner closes the card";
  EXPECT_FALSE(fired(atClosed));
  EXPECT_TRUE(fired(r.state())) << "with the card gone the button takes the press again";
}

}  // namespace
}  // namespace ovr::test
