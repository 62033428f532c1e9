// End-to-end: the overrun executable run headless with a script.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "backends/store/sqlite_store.h"

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::RunResult;

RunResult overrun(const std::string& args, const std::string& script, bool freshStore = true) {
  return ovr::test::runOverrun({TEST_CONTENT_DIR, args, freshStore}, script);
}

TEST(Runner, PrintsTheStateOfATrivialScene) {
  RunResult r = overrun("--state -", "store int LevelF3 3\nwait 5\nspawn bullet 0 0 0 90\nwait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto json = r.state();
  EXPECT_EQ(json["frame"], 6);
  EXPECT_EQ(json["scene"], "plain");
  EXPECT_EQ(json["store"]["LevelF3"], 3);
  EXPECT_EQ(json["tags"]["Bullet"], 1);
  EXPECT_EQ(json["tags"]["Player"], 1);
  EXPECT_NEAR(json["time"].template get<double>(), 0.1, 1e-6);
}

TEST(Runner, StoreSurvivesTheProcess) {
  ASSERT_EQ(overrun("", "store float CashF 600\nwait 1\n").status, 0);
  RunResult r = overrun("--state -", "wait 1\n", false);
  auto json = r.state();
  EXPECT_EQ(json["store"]["CashF"], 600.0);
}

// The store keeps every write of a completed frame even when the game is
// killed: each frame that wrote commits once at its end, so writes in three
// frames are three commits, not one at exit.
TEST(Runner, CommitsTheStoreAtTheEndOfEveryFrameThatWrote) {
  RunResult r = overrun("--state -", "store int A 1\nwait 1\nstore int A 2\nwait 2\nstore int B 3\nwait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto json = r.state();
  EXPECT_EQ(json["storeCommits"], 3) << "frames without writes commit nothing";
  EXPECT_EQ(json["store"]["A"], 2);
}

// Reads what the run writes into the pipe until it closes it; false when nothing
// comes within the bound (a run that broke before writing, not a pause).
bool readPipe(int fd, std::string& out) {
  pollfd ready{fd, POLLIN, 0};
  char buffer[4096];
  for (;;) {
    if (poll(&ready, 1, 30000) != 1) return false;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) out.append(buffer, static_cast<size_t>(n));
    else if (n == 0 && !out.empty()) return true;
    else if (n < 0 && errno != EAGAIN) return false;
  }
}

// Killed after a frame that wrote, the run keeps the write: the frame's commit
// reached the file then, not at an exit that never comes.
TEST(Runner, AKilledRunKeepsTheWritesOfItsCompletedFrames) {
  const std::string fifo = ovr::test::testFile("_state.fifo"), store = ovr::test::testFile("_store.db"),
                    script = ovr::test::testFile("_script.txt");
  for (const char* extra : {"", "-wal", "-shm"}) std::remove((store + extra).c_str());
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(script) << "store int Probe 7\nwait 1\nstate " << fifo << "\nwait 100000000\n";
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const pid_t pid = fork();
  if (pid == 0) {
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execl(OVERRUN_EXE, OVERRUN_EXE, "--headless", "--content", TEST_CONTENT_DIR, "--store", store.c_str(), "--script",
          script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string state;
  const bool wrote = readPipe(reader, state);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(reader);
  std::remove(fifo.c_str());
  ASSERT_TRUE(wrote) << "the run wrote no state";
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
  EXPECT_EQ(nlohmann::json::parse(state)["frame"], 1);
  std::string error;
  auto kept = ovr::SqliteStore::open(store, &error);
  ASSERT_NE(kept, nullptr) << error;
  EXPECT_EQ(kept->getInt("Probe"), 7);
}

// Headless runs repeat themselves without --seed; the state names the seed for a replay.
TEST(Runner, PlaysTheFixedSeedUnlessOneIsGiven) {
  EXPECT_EQ(overrun("--state -", "wait 1\n").state()["seed"], 1);
  EXPECT_EQ(overrun("--seed 4242 --state -", "wait 1\n").state()["seed"], 4242);
}

struct BadLine {
  const char* name;
  std::string script;
  const char* message;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class RunnerErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(RunnerErrors, StopWithStatusTwoAndTheLineNumber) {
  RunResult r = overrun("", GetParam().script);
  EXPECT_EQ(r.status, 2) << r.out.substr(0, 500);
  EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out.substr(0, 500);
  EXPECT_LT(r.out.size(), 500u) << "the message quotes no unbounded word";
}

// The largest screen every option and line allows still lays the controls out on it.
TEST(RunnerScreen, TheLargestScreenIsTaken) {
  RunResult r = overrun("--state -", "screen 16384 16384 2000\nsafe-area 0 0 0 16384\nwait 2\n");
  EXPECT_EQ(r.status, 0) << r.out.substr(0, 500);
}

// An advert card stops game time and closes by itself: a wait steps through it.
TEST(RunnerWait, WaitSecondsStepsThroughAnAdvertCardThatClosesByItself) {
  const std::string before = ovr::test::testFile("_before.json");
  RunResult r = ovr::test::runOverrun(
      {GAME_CONTENT_DIR, "--scene Scene --ads-length 2 --state -"},
      "wait 120\ncall adsManagerRewrd.ShowAdRewrad\nwait 1\nstate " + before + "\nwait-seconds 1\n");
  ASSERT_EQ(r.status, 0) << r.out.substr(0, 800);
  const auto start = ovr::test::readState(before), end = r.state();
  EXPECT_NEAR(end["time"].get<double>() - start["time"].get<double>(), 1.0, 0.02) << "one second of game time";
  // Two seconds of card at 60 frames a second, then the second of play.
  EXPECT_GE(end["frame"].get<int>() - start["frame"].get<int>(), 120 + 60);
  EXPECT_EQ(end["globals"]["Cash.CashF"], 10500.0) << "the card ran to its end and paid";
}

// A pause stops time until a line the wait would never reach: refused, not hung.
TEST(RunnerWait, WaitSecondsWhilePausedIsRefused) {
  RunResult r = ovr::test::runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 1"},
                                      "wait 5\nkey tap Escape\nwait 3\nwait-seconds 1\n");
  EXPECT_EQ(r.status, 2) << r.out.substr(0, 500);
  EXPECT_NE(r.out.find(":4: wait-seconds while the game's time is stopped would never end"), std::string::npos)
      << r.out.substr(0, 500);
}

// Scene files the runner starts with that must not load: exit 2 naming the file.
TEST(RunnerScenes, HostileScenesStopWithStatusTwo) {
  const struct {
    const char* scene;
    std::string message;
  } cases[] = {
      {"cyclic", std::string(TEST_CONTENT_DIR) + "/templates/loop_b.json: template 'loop_a' includes itself (loop_a -> loop_b -> loop_a)"},
      {"wide_layer", std::string(TEST_CONTENT_DIR) + "/wide_layer.json: Ground: 'layer' must be an integer from 0 to 31, got 4294967297"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    RunResult r = overrun(std::string("--scene ") + c.scene, "wait 1\n");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
  // Spawned at run time, the template is refused with the same reason in the log.
  RunResult r = overrun("--state -", "spawn loop_a 0 0 0\n");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("template 'loop_a' includes itself (loop_a -> loop_b -> loop_a)"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerErrors,
    ::testing::Values(BadLine{"UnknownCommand", "wait 1\n# note\njump 3\n", "_script.txt:3: unknown command 'jump'"},
                      BadLine{"NotANumber", "wait many\n", ":1: 'many' is not an integer"},
                      BadLine{"UnknownClass", "call Nope.fire\n", ":1: no component class 'Nope'"},
                      BadLine{"UnknownGlobal", "set Cash.Cashf 1\n", ":1: no global 'Cash.Cashf'"},
                      BadLine{"UnknownTemplate", "spawn zombie 0 0 0\n", ":1: no template 'zombie'"},
                      BadLine{"UnknownControl", "click Play\n", ":1: no active on-screen control reads 'Play'"},
                      BadLine{"UnknownScene", "load Garage\n", ":1: no scene 'Garage'"},
                      BadLine{"BadKey", "key tap Banana\n", ":1: unknown key 'Banana'"},
                      // Values the game's types cannot hold are refused, not wrapped or made infinite.
                      BadLine{"StoredIntBeyondRange", "store int K 9999999999\n", ":1: '9999999999' is beyond the integer range"},
                      BadLine{"GlobalBeyondRange", "set LevelManeger.LevelF 3000000000\n",
                              ":1: '3000000000' is beyond the integer range"},
                      BadLine{"TouchIdBeyondRange", "touch down 4294967297 1 1\n", ":1: '4294967297' is beyond the integer range"},
                      BadLine{"FloatBeyondRange", "store float K 1e39\n", ":1: '1e39' is beyond float range"},
                      BadLine{"InfiniteAxis", "axis Horizontal inf\n", ":1: 'inf' is not a number"},
                      BadLine{"NegativeWait", "wait-seconds -5\n", ":1: wait-seconds needs 0 or more seconds"},
                      // The screen lines take the ranges of --size, --dpi and --safe-area.
                      BadLine{"ScreenPast32Bits", "screen 2147483648 720\n",
                              ":1: screen needs a width and a height of 1 to 16384 pixels"},
                      BadLine{"ScreenWiderThanAnySurface", "screen 16385 720\n",
                              ":1: screen needs a width and a height of 1 to 16384 pixels"},
                      BadLine{"ScreenOfNoHeight", "screen 1280 0\n",
                              ":1: screen needs a width and a height of 1 to 16384 pixels"},
                      BadLine{"ScreenOfAFraction", "screen 1280.5 720\n", ":1: '1280.5' is not an integer"},
                      BadLine{"ScreenDpiTooLow", "screen 1280 720 0.5\n", ":1: screen needs dots per inch from 20 to 2000 (or 0: unknown)"},
                      BadLine{"ScreenDpiTooHigh", "screen 1280 720 2001\n", ":1: screen needs dots per inch from 20 to 2000 (or 0: unknown)"},
                      BadLine{"SafeAreaPastAnyScreen", "safe-area 0 0 0 1e20\n", ":1: safe-area insets are pixels from 0 to 16384"},
                      BadLine{"PointerFarOff", "pointer 1e9 0\n", ":1: a position needs pixels within -32768 to 32768"},
                      BadLine{"TouchFarOff", "touch down 1 0 -40000\n", ":1: a position needs pixels within -32768 to 32768"},
                      BadLine{"WaitInTheBackground", "focus lost\nwait-seconds 1\n",
                              ":2: wait-seconds while the game's time is stopped would never end"},
                      BadLine{"HugeWord", "call " + std::string(100000, 'x') + ".y\n", ":1: no component class 'xxx"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
