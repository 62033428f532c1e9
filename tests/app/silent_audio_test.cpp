// A headless run that sends its mix nowhere synthesises no sound, yet plays exactly as
// one that records it: every source starts, loops and ends on the same frame.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::RunResult;
using ovr::test::testFile;

TEST(SilentAudio, AHeadlessRunWithoutAMixPlaysAsOneThatRecordsIt) {
  // Level 1 with the fire held: shots, hits, groans, the engine loop and the level's music,
  // each source's isPlaying read from the mixer every 20 frames.
  std::string script = "press Fire\n";
  for (int i = 0; i < 12; ++i) script += "wait 20\nstate " + testFile("_" + std::to_string(i) + "_STATE.json") + "\n";
  const auto play = [&](const std::string& tag, const std::string& args) {
    std::string tagged = script;
    for (size_t at; (at = tagged.find("STATE")) != std::string::npos;) tagged.replace(at, 5, tag);
    RunResult r = ovr::test::runOverrun(
        {GAME_CONTENT_DIR, "--scene Scene3 --level 1 --state-components AudioSource " + args, true}, tagged);
    EXPECT_EQ(r.status, 0) << r.out;
  };
  play("silent", "");
  play("recorded", "--audio-out " + testFile("_mix.wav"));
  int playing = 0;
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    auto silent = ovr::test::readState(testFile("_" + std::to_string(i) + "_silent.json"));
    auto recorded = ovr::test::readState(testFile("_" + std::to_string(i) + "_recorded.json"));
    ASSERT_TRUE(silent.contains("components")) << silent.dump().substr(0, 300);
    EXPECT_EQ(silent["components"], recorded["components"]);
    EXPECT_EQ(silent["frame"], recorded["frame"]);
    playing += static_cast<int>(silent["components"].dump().find("\"isPlaying\":true") != std::string::npos);
  }
  EXPECT_GT(playing, 0) << "some source was playing to compare";
}

}  // namespace
