// The runner's store: one game process per store; progress that cannot be
// saved is shown, logged once and ends the run with a non-zero status; a bad
// row costs only its key; a set-aside file or a store in memory is told on screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::RunResult;
using ovr::test::testFile;

RunResult overrun(const std::string& script, bool freshStore) {
  return ovr::test::runOverrun({TEST_CONTENT_DIR, "", freshStore}, script);
}

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(RunnerStore, ASecondGameOnTheStoreStopsWithStatusOne) {
  ASSERT_EQ(overrun("wait 1\n", true).status, 0);
  const std::string store = testFile("_store.db");
  // The first game reads its script from a pipe: it has the store open by the
  // time it opens the pipe, and holds it until the pipe closes.
  const std::string fifo = testFile("_fifo");
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string cmd = std::string(OVERRUN_EXE) + " --headless --content " TEST_CONTENT_DIR " --store " +
                          store + " --script " + fifo + " > /dev/null 2>&1";
  FILE* first = popen(cmd.c_str(), "r");
  ASSERT_NE(first, nullptr);
  const int script = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(script, 0);

  RunResult second = overrun("store int Second 1\nwait 1\n", false);
  EXPECT_EQ(second.status, 1) << second.out;
  EXPECT_NE(second.out.find("overrun: the store " + store + " is in use by another Overrun"), std::string::npos)
      << second.out;

  const std::string lines = "store int First 1\nwait 1\n";
  ASSERT_EQ(write(script, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  close(script);
  EXPECT_EQ(pclose(first), 0);
  RunResult after = ovr::test::runOverrun({TEST_CONTENT_DIR, "--state -", false}, "wait 1\n");
  ASSERT_EQ(after.status, 0) << after.out;
  EXPECT_EQ(after.state()["store"]["First"], 1);
  EXPECT_FALSE(after.state()["store"].contains("Second"));
  std::remove(fifo.c_str());
}

TEST(RunnerStore, ProgressThatCannotBeSavedIsShownLoggedOnceAndFailsTheRun) {
  ASSERT_EQ(overrun("store int Kept 1\nwait 1\n", true).status, 0);
  const std::string store = testFile("_store.db");
  // Another program holds the store's write lock for the whole run.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  const std::string stateFile = testFile("_state.json");
  RunResult r = overrun("store int Lost 5\nwait 3\nstate " + stateFile + "\n", false);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("overrun: progress can't be saved to " + store + ": database is locked"), std::string::npos)
      << r.out;
  auto state = ovr::test::readState(stateFile);
  EXPECT_EQ(state["store"]["Lost"], 5) << "the game plays on with the write in its mirror";
  bool shown = false;
  for (const auto& label : state["labels"]) shown = shown || label["text"] == "Progress can't be saved: database is locked";
  EXPECT_TRUE(shown) << state["labels"];
  EXPECT_EQ(countOf(state["log"].dump(), "STORE: cannot commit to"), 1) << state["log"];

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  RunResult after = ovr::test::runOverrun({TEST_CONTENT_DIR, "--state -", false}, "wait 1\n");
  ASSERT_EQ(after.status, 0) << after.out;
  EXPECT_EQ(after.state()["store"]["Kept"], 1);
}

}  // namespace

namespace {

// The game's own scenes, with the menu's wallet and the level's labels.
RunResult playMenu(const std::string& script, bool freshStore) {
  return ovr::test::runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -", freshStore}, script);
}

bool labelShows(const nlohmann::json& state, const std::string& text) {
  for (const auto& label : state["labels"])
    if (label["text"] == text) return true;
  return false;
}

void setRow(const std::string& store, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(RunnerStore, OneBadRowCostsOnlyItsKeyAndAHugeWalletShowsAsTheLargestAmount) {
  ASSERT_EQ(playMenu("store float CashF 900\nstore int LevelF1 1\nstore int LevelF2 1\nwait 1\n", true).status, 0);
  const std::string store = testFile("_store.db");
  setRow(store, "UPDATE settings SET value = 1e300 WHERE key = 'CashF'");
  setRow(store, "INSERT INTO settings VALUES('SettingsQuality', 0, 4294967296)");
  setRow(store, "INSERT INTO settings VALUES('SettingsShadows', 0, 'high')");
  RunResult r = playMenu("wait 3\nexpect-text $16777216\n", false);
  ASSERT_EQ(r.status, 0) << r.out;
  const auto state = r.state();
  EXPECT_EQ(state["store"]["LevelF1"], 1);
  EXPECT_EQ(state["store"]["LevelF2"], 1);
  EXPECT_EQ(state["globals"]["Cash.CashF"], 16777216.0);
  EXPECT_FALSE(state["store"].contains("SettingsShadows")) << "a text where a number belongs reads as unset";
  EXPECT_FALSE(std::filesystem::exists(store + ".corrupt-1"));
  const std::string log = state["log"].dump();
  EXPECT_NE(log.find("STORE: key 'CashF' in " + store + " holds 1e+300; it reads as 16777216"), std::string::npos) << log;
  EXPECT_NE(log.find("STORE: key 'SettingsShadows' in " + store + " holds a text"), std::string::npos) << log;
}

TEST(RunnerStore, ASetAsideStoreIsToldOnScreenOnceWithWhereTheCopyLies) {
  ASSERT_EQ(playMenu("wait 1\n", true).status, 0);
  const std::string store = testFile("_store.db");
  {
    std::ofstream bytes(store, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 4096; ++i) bytes.put(static_cast<char>(i * 37 + 11));
  }
  for (const char* extra : {"-wal", "-shm"}) std::remove((store + extra).c_str());
  const std::string early = testFile("_early.json");
  // Ten seconds of real time, then the lines go; 700 frames at 60 a second is past that.
  RunResult r = playMenu("wait 2\nstate " + early + "\nwait 700\n", false);
  ASSERT_EQ(r.status, 0) << r.out;
  const auto first = ovr::test::readState(early);
  EXPECT_TRUE(labelShows(first, "The old file is kept as " + store + ".corrupt-1")) << first["labels"];
  EXPECT_FALSE(labelShows(r.state(), "The old file is kept as " + store + ".corrupt-1")) << "told once, then gone";
  EXPECT_TRUE(std::filesystem::exists(store + ".corrupt-1"));
  std::remove((store + ".corrupt-1").c_str());
}

struct NoSaving {
  const char* name;
  std::string env;    // before the command
  std::string store;  // the --store option, or none
  const char* told;
};

TEST(RunnerStore, WithoutAFolderToWriteTheGamePlaysFromMemoryAndSaysSo) {
  const std::string dir = testFile("_cwd");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/work");
  std::ofstream(dir + "/plain-file") << "not a folder";
  std::ofstream(dir + "/script.txt") << "store int LevelF1 1\nwait 2\nstate " + dir + "/state.json\n";
  const NoSaving cases[] = {
      {"no home", "env -u HOME -u XDG_DATA_HOME", "", "Progress will not be kept: there is no folder to save it in"},
      {"a file where the folder belongs", "", "--store " + dir + "/plain-file/settings.db",
       "Progress will not be kept: its folder cannot be written"},
  };
  for (const NoSaving& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = ovr::test::runCommand("cd " + dir + "/work && " + c.env + " XDG_STATE_HOME=" + dir + "/state " +
                                        OVERRUN_EXE + " --headless --content " GAME_CONTENT_DIR
                                        " --scene Scene --script " + dir + "/script.txt " + c.store);
    ASSERT_EQ(r.status, 0) << r.out;
    const auto state = ovr::test::readState(dir + "/state.json");
    EXPECT_TRUE(labelShows(state, c.told)) << state["labels"];
    EXPECT_EQ(state["store"]["LevelF1"], 1) << "the run plays on with what it writes";
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/work")) << "nothing, not even a lock, in the working folder";
  }
  std::filesystem::remove_all(dir);
}


// A command that finds `folder` read-only. Root writes past any mode bits, so root gets
// a read-only view of the folder in a mount namespace of the command's own; anyone else
// gets the folder's write bits taken away. Empty when neither can be had here.
std::string withFolderReadOnly(const std::string& folder, const std::string& command) {
  if (geteuid() != 0) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    return command;
  }
  if (ovr::test::runCommand("unshare -m true").status != 0) return "";
  return "unshare -m sh -c 'mount --bind -o ro " + folder + " " + folder + " && exec " + command + "'";
}

std::map<std::string, std::string> folderBytes(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

struct ReadOnlyStore {
  const char* name;
  bool logBeside;  // a write-ahead log with the newest commits, as a killed run leaves it
};

// A store the game cannot write still holds the player's levels and cash: the run plays
// from memory, starting from what the file holds, and leaves every byte as it was.
TEST(RunnerStore, AStoreInAReadOnlyFolderIsReadIntoMemoryAndNeverWritten) {
  const std::string dir = testFile("_readonly");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/seed");
  const std::string seed = dir + "/seed/settings.db";
  std::ofstream(dir + "/seed.txt") << "store float CashF 1234\nstore int LevelF1 1\nstore int LevelF2 1\nwait 1\n";
  ovr::test::RunResult seeded =
      ovr::test::runCommand(std::string("XDG_STATE_HOME=") + dir + "/state " + OVERRUN_EXE +
                            " --headless --content " GAME_CONTENT_DIR " --scene Scene --store " + seed + " --script " +
                            dir + "/seed.txt");
  ASSERT_EQ(seeded.status, 0) << seeded.out;
  ASSERT_FALSE(std::filesystem::exists(seed + "-wal")) << "a run that ends cleanly folds its log into the file";
  const ReadOnlyStore cases[] = {{"closed cleanly", false}, {"its log beside it", true}};
  for (const ReadOnlyStore& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = dir + "/" + (c.logBeside ? "logged" : "clean");
    std::filesystem::create_directories(folder);
    if (c.logBeside) {
      // A later commit that is only in the log: copied while its connection still holds it there.
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(seed.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; INSERT INTO settings VALUES('LevelF3', 0, 1)",
                             nullptr, nullptr, nullptr),
                SQLITE_OK)
          << sqlite3_errmsg(db);
      for (const char* part : {"", "-wal", "-shm"})
        std::filesystem::copy_file(seed + part, folder + "/settings.db" + part);
      sqlite3_close(db);
    } else {
      std::filesystem::copy_file(seed, folder + "/settings.db");
    }
    const auto before = folderBytes(folder);
    const std::string stateFile = dir + "/" + (c.logBeside ? "logged" : "clean") + ".json";
    std::ofstream(dir + "/script.txt") << "wait 2\nexpect-text $1234\nstore int LevelF9 1\nstore float CashF 50\n"
                                          "wait 1\nstate " + stateFile + "\n";
    const std::string command = withFolderReadOnly(
        folder, std::string("env XDG_STATE_HOME=") + dir + "/state " + OVERRUN_EXE + " --headless --content " +
                    GAME_CONTENT_DIR + " --scene Scene --store " + folder + "/settings.db --script " + dir +
                    "/script.txt");
    if (command.empty()) GTEST_SKIP() << "no read-only folder can be made here (root without mount namespaces)";
    ovr::test::RunResult r = ovr::test::runCommand(command);
    ASSERT_EQ(r.status, 0) << r.out;
    const auto state = ovr::test::readState(stateFile);
    EXPECT_TRUE(labelShows(state, "Progress will not be kept: its folder cannot be written")) << state["labels"];
    EXPECT_EQ(state["store"]["LevelF1"], 1) << state["store"];
    EXPECT_EQ(state["store"]["LevelF2"], 1);
    EXPECT_EQ(state["store"].contains("LevelF3"), c.logBeside) << "the log's commit is read with the file";
    EXPECT_EQ(state["store"]["LevelF9"], 1) << "the run's own writes are kept in memory";
    EXPECT_EQ(state["store"]["CashF"], 50.0);
    EXPECT_EQ(folderBytes(folder), before) << "not a byte written, not even a lock or a journal";
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
