// A session played in a real window under Xvfb, driven by scripted SDL events
// (--input-script), recorded with --record and replayed headless to the same state.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/overrun_run.h"
#include "tests/support/same_layout.h"
#include "tests/support/x_server.h"

namespace {

using nlohmann::json;

using ovr::test::onPath;
using ovr::test::XServer;

using WindowRun = ovr::test::RunResult;

// The session's own small scene unless `content` names other content and a scene.
WindowRun runWindow(const std::string& display, const std::string& args,
                    const std::string& content = std::string(" --content ") + WINDOW_SESSION_CONTENT_DIR + " --scene session ") {
  // `timeout` ends a window that never quits, so a broken build fails instead of hanging.
  return ovr::test::runCommand("DISPLAY=" + display + " XDG_STATE_HOME=" + ::testing::TempDir() + "/state timeout 30 " + std::string(OVERRUN_EXE) + content + args);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const json* uiEntry(const json& state, const std::string& kind, const std::string& path) {
  for (const json& e : state["ui"])
    if (e["kind"] == kind && e["path"] == path) return &e;
  return nullptr;
}

class WindowSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (onPath("Xvfb")) server_ = new XServer();
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    if (!server_) GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
  }
  static std::string freshStore() {
    std::string store = ovr::test::testFile("_store.db");
    for (const char* extra : {"", "-wal", "-shm"}) std::remove((store + extra).c_str());
    return store;
  }
  static XServer* server_;
};

XServer* WindowSession::server_ = nullptr;

TEST_F(WindowSession, ScriptedInputPlaysTheWindowAndItsRecordingReplaysHeadless) {
  const std::string record = ovr::test::testFile("_record.txt"), state = ovr::test::testFile("_state.json");
  std::remove(record.c_str());
  std::remove(state.c_str());
  const std::string input = std::string(WINDOW_SESSION_CONTENT_DIR) + "/session_input.txt";
  WindowRun run = runWindow(server_->display(), "--frames 30 --record " + record + " --state " + state +
                                                    " --input-script " + input + " --store " + freshStore());
  ASSERT_EQ(run.status, 0) << run.out;

  // The window saw the click on Next (the second page shows) and the finger on the stick,
  // held at (24, 32) pixels from its centre with a reach of 50.
  json played = ovr::test::readState(state);
  EXPECT_EQ(played["frame"], 30);
  EXPECT_DOUBLE_EQ(played["time"].get<double>(), 0.5) << "30 frames of exactly 1/60 s";
  EXPECT_TRUE(uiEntry(played, "text", "Canvas/Pages/Page2")) << played["ui"].dump();
  EXPECT_FALSE(uiEntry(played, "text", "Canvas/Pages/Page1")) << played["ui"].dump();
  const json* stick = uiEntry(played, "joystick", "Canvas/Stick");
  ASSERT_TRUE(stick) << played["ui"].dump();
  EXPECT_NEAR((*stick)["deflection"][0].get<double>(), 0.48, 1e-3);
  EXPECT_NEAR((*stick)["deflection"][1].get<double>(), 0.64, 1e-3);

  // Every kind of event went through the window's own mapping into the recording.
  const std::string recorded = readFile(record);
  for (const char* line : {"pointer 1140.0 100.0\nwait 1\nkey down Mouse0\nwait 1\nkey up Mouse0\n",
                           "key down Space\nwait 1\nkey up Space\n", "touch down 0 200.0 200.0\n",
                           "touch move 0 224.0 232.0\n"})
    EXPECT_NE(recorded.find(line), std::string::npos) << "no '" << line << "' in\n" << recorded;

  ovr::test::RunResult replay =
      ovr::test::runOverrun({WINDOW_SESSION_CONTENT_DIR, "--scene session --state -"}, recorded);
  ASSERT_EQ(replay.status, 0) << replay.out;
  json replayed = replay.state();
  EXPECT_EQ(replayed["frame"], played["frame"]);
  EXPECT_EQ(replayed["time"], played["time"]);
  ASSERT_EQ(replayed["ui"].size(), played["ui"].size()) << replayed["ui"].dump();
  for (size_t i = 0; i < played["ui"].size(); ++i) {
    const json &a = played["ui"][i], &b = replayed["ui"][i];
    EXPECT_EQ(a["path"], b["path"]);
    EXPECT_EQ(a.value("text", ""), b.value("text", ""));
    if (a["kind"] != "joystick") continue;
    for (int axis : {0, 1}) {
      EXPECT_NEAR(a["deflection"][axis].get<double>(), b["deflection"][axis].get<double>(), 1e-4) << a["path"];
    }
  }
}

// The window goes to the background in the middle of a level: from then on the game's
// time stands still, and when it comes back the level waits paused behind its pause menu.
TEST_F(WindowSession, LosingFocusInALevelStopsGameTimeAndComesBackToThePauseMenu) {
  const std::string input = ovr::test::testFile("_input.txt"), state = ovr::test::testFile("_state.json"),
                    record = ovr::test::testFile("_record.txt");
  std::remove(state.c_str());
  std::ofstream(input) << "wait 20\nfocus lost\nwait 30\nfocus gained\nwait 20\n";
  WindowRun run = runWindow(server_->display(), std::string("--content ") + GAME_CONTENT_DIR +
                                                    " --scene Scene3 --frames 72 --state " + state + " --record " + record +
                                                    " --input-script " + input + " --store " + freshStore());
  ASSERT_EQ(run.status, 0) << run.out;
  json s = ovr::test::readState(state);
  EXPECT_EQ(s["frame"], 72);
  // Twenty frames played before the focus went; none of the fifty after it moved the game on.
  EXPECT_NEAR(s["time"].get<double>(), 20.0 / 60, 1.5 / 60) << s["time"];
  EXPECT_TRUE(uiEntry(s, "image", "Canvas/PauseOverlay")) << "the pause menu is in front";
  EXPECT_TRUE(uiEntry(s, "button", "Canvas/PauseOverlay/Inside/Buttons/Resume"));
  const json* pause = uiEntry(s, "toggle", "Canvas/Pause");
  ASSERT_TRUE(pause);
  EXPECT_FALSE((*pause)["on"].get<bool>()) << "paused";
  const std::string recorded = readFile(record);
  EXPECT_NE(recorded.find("focus lost\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("focus gained\n"), std::string::npos) << recorded;
}

// Holding the developer's erase key over an upgrade panel clears the store in
// every frame: each of those frames commits at its end, not once at exit.
TEST_F(WindowSession, CommitsTheStoreAtTheEndOfEveryFrameThatWrote) {
  const std::string input = ovr::test::testFile("_input.txt"), state = ovr::test::testFile("_state.json");
  std::ofstream(input) << "key down Q\nwait 6\nkey up Q\nwait 4\n";
  WindowRun run = runWindow(server_->display(), "--scene erase_panel --dev-keys --frames 10 --input-script " + input +
                                                    " --state " + state + " --store " + freshStore());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(ovr::test::readState(state)["storeCommits"], 6) << "one commit for each frame Q was held";
}

// A player's launches play different draws; --seed replays one, and the state names the seed.
TEST_F(WindowSession, SeedsFromTheClockUnlessASeedIsGiven) {
  const std::string state = ovr::test::testFile("_state.json");
  auto seedOf = [&](const std::string& args) -> json {
    WindowRun run = runWindow(server_->display(), "--frames 1 --state " + state + " --store " + freshStore() + args);
    EXPECT_EQ(run.status, 0) << run.out;
    return ovr::test::readState(state)["seed"];
  };
  json first = seedOf(""), second = seedOf("");
  ASSERT_TRUE(first.is_number_unsigned()) << first.dump();
  EXPECT_NE(first, second);
  EXPECT_EQ(seedOf(" --seed 77"), 77);
}

TEST_F(WindowSession, OpensAtTheSizeAskedAndLaysOutAtTheDensityAsked) {
  const std::string state = ovr::test::testFile("_state.json");
  for (auto [w, h] : {std::pair{540, 1170}, std::pair{1000, 460}}) {
    WindowRun run = runWindow(server_->display(), "--frames 2 --size " + std::to_string(w) + "x" + std::to_string(h) +
                                                      " --dpi 403 --state " + state + " --store " + freshStore());
    ASSERT_EQ(run.status, 0) << run.out;
    const json s = ovr::test::readState(state);
    EXPECT_EQ(s["screen"]["size"], json::array({w, h}));
    EXPECT_FLOAT_EQ(s["screen"]["dpi"].get<float>(), 403);
  }
}

// A window dragged (or a phone turned) to another shape lays the menu out as a window
// opened at that shape does: the same controls, texts and images, in the same places.
TEST_F(WindowSession, AResizedWindowLaysOutAsOneOpenedAtItsNewSize) {
  struct Case {
    const char* name;
    int fromW, fromH, toW, toH;
  } cases[] = {{"held sideways, then upright", 1000, 460, 540, 1170}, {"upright, then sideways", 540, 1170, 1000, 460}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string size = " --size " + std::to_string(c.toW) + "x" + std::to_string(c.toH);
    const std::string input = ovr::test::testFile("_resize.txt");
    std::ofstream(input) << "wait 10\nresize " << c.toW << " " << c.toH << "\nwait 30\n";
    const std::string resized = ovr::test::testFile("_resized.json"), opened = ovr::test::testFile("_opened.json");
    const std::string menu = " --content " GAME_CONTENT_DIR " --scene Scene ";
    const std::string common = " --seed 1 --dpi 403 --frames 60 --store ";
    WindowRun a = runWindow(server_->display(), common + freshStore() + " --size " + std::to_string(c.fromW) + "x" +
                                                    std::to_string(c.fromH) + " --input-script " + input + " --state " + resized,
                            menu);
    ASSERT_EQ(a.status, 0) << a.out;
    WindowRun b = runWindow(server_->display(), common + freshStore() + size + " --state " + opened, menu);
    ASSERT_EQ(b.status, 0) << b.out;
    const json sa = ovr::test::readState(resized), sb = ovr::test::readState(opened);
    EXPECT_EQ(sa["screen"]["size"], json::array({c.toW, c.toH})) << "the window took its new size";
    // The menu's controls, texts and images.
    ovr::test::expectSameLayout(sa, sb, 20);
  }
}

// The window draws the level's scene at the scale asked, the stored setting's when no
// option is given; automatic keeps 100 % until 30 frames have been timed.
TEST_F(WindowSession, DrawsTheSceneAtTheRenderScaleOfTheOptionOrTheSetting) {
  struct Case {
    const char* stored;  // the SettingsRenderScale stored before the run, or null
    const char* option;
    const char* line;
  };
  const Case cases[] = {
      {nullptr, "--render-scale 50", "render scale at the end: 50 % (the scene 500x230)"},
      {nullptr, "--render-scale 75", "render scale at the end: 75 % (the scene 750x345)"},
      {nullptr, "--render-scale 100", "render scale at the end: 100 % (the scene 1000x460)"},
      {nullptr, "--render-scale auto", "render scale at the end: 100 % (the scene 1000x460)"},
      {"50", "", "render scale at the end: 50 % (the scene 500x230)"},
      {"50", "--render-scale 100", "render scale at the end: 100 % (the scene 1000x460)"},
  };
  for (const Case& c : cases) {
    const std::string store = freshStore();
    if (c.stored) {
      const std::string script = ovr::test::testFile("_store_script.txt");
      std::ofstream(script) << "store int SettingsRenderScale " << c.stored << "\nwait 1\n";
      WindowRun set = ovr::test::runCommand(std::string(OVERRUN_EXE) + " --headless --content " + GAME_CONTENT_DIR +
                                            " --store " + store + " --script " + script);
      ASSERT_EQ(set.status, 0) << set.out;
    }
    WindowRun run = runWindow(server_->display(), std::string("--content ") + GAME_CONTENT_DIR +
                                                      " --scene Scene3 --frames 5 --size 1000x460 " + c.option +
                                                      " --store " + store);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(c.line), std::string::npos) << (c.stored ? c.stored : "-") << " " << c.option << ":\n"
                                                       << run.out;
  }
}

TEST_F(WindowSession, AnInputScriptLineThatIsNoInputStopsTheRunWithItsLine) {
  const std::string input = ovr::test::testFile("_input.txt");
  std::ofstream(input) << "wait 1\nclick Next\n";
  WindowRun run = runWindow(server_->display(), "--frames 5 --input-script " + input + " --store " + freshStore());
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find(input + ":2: 'click' is not an input line"), std::string::npos) << run.out;
}

}  // namespace
