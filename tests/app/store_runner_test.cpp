// The runner's store: one game process per store, and progress that cannot be
// saved is shown, logged once and ends the run with a non-zero status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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
