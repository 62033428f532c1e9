// Level 1's ambush: soldiers behind the cover hold their fire while the car
// keeps its distance; when it drives within the post's range along x, a flare
// goes up and they open fire on the soldiers' common switch.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

using nlohmann::json;

const std::string kLevel = "--size 1280x720 --dpi 403 --scene Scene3 --level 1 --state-components AmbushAlarm "
                           "MoveCarAI ParticleEffect --state-objects Player";

// The flare's effect is listed only while its object is on.
size_t flaresUp(const json& s) {
  size_t n = 0;
  for (const json& c : s["components"]["ParticleEffect"]) n += c["path"] == "Arrangements/Slot0/Ambush/Flare";
  return n;
}

// The centre of the on-screen control that reads `text`, in touch pixels (from the bottom-left).
std::string centreOf(const json& state, const std::string& text) {
  for (const json& c : state["ui"])
    if (c.contains("text") && c["text"] == text && c.contains("rect")) {
      const json& r = c["rect"];
      return std::to_string(static_cast<int>((r[0].get<float>() + r[2].get<float>()) / 2)) + " " +
             std::to_string(static_cast<int>((r[1].get<float>() + r[3].get<float>()) / 2));
    }
  ADD_FAILURE() << "no control reads '" << text << "'";
  return "0 0";
}

const json& alarm(const json& s) { return s["components"]["AmbushAlarm"][0]["fields"]; }
float carX(const json& s) { return s["objects"][0]["position"][0].get<float>(); }

TEST(Ambush, TheSoldiersHoldFireUntilTheCarComesWithinRangeThenTheFlareGoesUp) {
  // Standing at the spawn point (x = -3.6), 21.4 m along x from the post at -25: no fire.
  RunResult still = runOverrun({GAME_CONTENT_DIR, "--state - " + kLevel}, "wait-seconds 8\n");
  ASSERT_EQ(still.status, 0) << still.out.substr(0, 2000);
  json s = still.state();
  EXPECT_NEAR(s["components"]["MoveCarAI"][0]["fields"]["Renge"].get<float>(), 21.4f, 0.2f);
  EXPECT_FALSE(s["globals"]["shootEnemy.fiercliack"].get<bool>());
  EXPECT_FALSE(alarm(s)["sprung"].get<bool>());
  EXPECT_EQ(s["globals"]["Herth.m_Haelth"], 1000) << "nobody fired";

  // Gas and left held together (two fingers) drive the car to the cover on the left.
  const std::string gas = centreOf(s, "Gas"), left = centreOf(s, "<");
  std::string drive = "wait 30\ntouch down 1 " + gas + "\ntouch down 2 " + left + "\n";
  std::string script = drive;
  for (int i = 0; i < 12; ++i) script += "wait-seconds 0.25\nstate " + testFile("_" + std::to_string(i) + ".json") + "\n";
  RunResult run = runOverrun({GAME_CONTENT_DIR, "--state - " + kLevel}, script);
  ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000);
  bool sprung = false;
  for (int i = 0; i < 12; ++i) {
    json at = readState(testFile("_" + std::to_string(i) + ".json"));
    const bool within = carX(at) <= -25 + 17;
    // The alarm reads the switch a frame after the post writes it: a state between the two is either.
    if (alarm(at)["sprung"].get<bool>()) sprung = true;
    if (!sprung) EXPECT_FALSE(at["globals"]["shootEnemy.fiercliack"].get<bool>() && !within) << "state " << i;
    if (within) EXPECT_TRUE(at["globals"]["shootEnemy.fiercliack"].get<bool>()) << "car at x " << carX(at);
  }
  EXPECT_TRUE(sprung) << "the car came within range and the flare went up";
  EXPECT_EQ(flaresUp(s), 0u) << "no flare while the car kept its distance";
  EXPECT_EQ(flaresUp(run.state()), 1u) << "the flare (its fire, light and bang) is up";
}

}  // namespace
}  // namespace ovr::test
