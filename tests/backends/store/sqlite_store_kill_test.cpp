// A game killed at any moment keeps every frame it completed, and the file
// stays valid. A forked child writes frame after frame and reports each
// completed commit through a pipe; the parent kills it at a random reported
// frame (so kills land anywhere in the next frames' work) and checks the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "backends/store/sqlite_store.h"
#include "test_folder.h"

namespace ovr {
namespace {

// Keys rewritten every frame: a frame's commit is whole only if all of them
// hold the same frame number as the counter.
constexpr int kFillerKeys = 16;
constexpr int kFailed = -1;

void report(int fd, int value) {
  // A write of at most PIPE_BUF bytes to a pipe is atomic.
  if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(2);
}

// Runs in the child; ends only by the parent's SIGKILL (or a failure).
[[noreturn]] void writeFramesUntilKilled(const std::string& path, int fd) {
  auto store = SqliteStore::open(path, nullptr);
  if (!store) {
    report(fd, kFailed);
    _exit(1);
  }
  char key[32];
  for (int frame = store->hasKey("counter") ? store->getInt("counter") + 1 : 0;; ++frame) {
    std::snprintf(key, sizeof key, "k%d", frame);
    store->setInt(key, frame);
    for (int i = 0; i < kFillerKeys; ++i) {
      std::snprintf(key, sizeof key, "f%d", i);
      store->setInt(key, frame);
    }
    store->setInt("counter", frame);
    if (!store->commitFrame()) {
      report(fd, kFailed);
      _exit(1);
    }
    report(fd, frame);
  }
}

bool readReport(int fd, int* value) {
  auto* bytes = reinterpret_cast<char*>(value);
  std::size_t got = 0;
  while (got < sizeof *value) {
    const ssize_t n = read(fd, bytes + got, sizeof *value - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Runs one child until it reports `frames` more frames; returns the last
// frame it reported, or kFailed.
int runChildAndKill(const std::string& path, int frames) {
  int fds[2];
  if (pipe(fds) != 0) return kFailed;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    writeFramesUntilKilled(path, fds[1]);
  }
  close(fds[1]);
  int last = kFailed;
  int value = 0;
  for (int seen = 0; seen < frames && readReport(fds[0], &value) && value != kFailed; ++seen) {
    last = value;
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(fds[0]);
  return last;
}

std::string quickCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return verdict;
}

TEST(SqliteStoreKill, KilledProcessKeepsEveryCompletedFrame) {
  testing::TestFolder folder;
  const std::string path = folder.file("settings.db");
  std::mt19937 random(424242);
  for (int run = 0; run < 30; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int lastReported = runChildAndKill(path, std::uniform_int_distribution(1, 20)(random));
    ASSERT_NE(lastReported, kFailed);
    ASSERT_EQ(quickCheck(path), "ok");

    std::string error;
    std::string notice;
    auto store = SqliteStore::open(path, &error, &notice);
    ASSERT_NE(store, nullptr) << error;
    ASSERT_EQ(notice, "");
    const int counter = store->getInt("counter");
    // Frames after the last report may have been committed before the kill.
    ASSERT_GE(counter, lastReported);
    for (int frame = 0; frame <= counter; ++frame) {
      ASSERT_EQ(store->getInt("k" + std::to_string(frame)), frame) << "frame " << frame;
    }
    EXPECT_FALSE(store->hasKey("k" + std::to_string(counter + 1)));
    for (int i = 0; i < kFillerKeys; ++i) {
      ASSERT_EQ(store->getInt("f" + std::to_string(i)), counter) << "a frame was committed in part";
    }
  }
}

}  // namespace
}  // namespace ovr
