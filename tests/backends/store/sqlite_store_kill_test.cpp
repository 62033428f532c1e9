// A game killed at any moment keeps every frame it completed, and the file
// stays valid. A forked child writes a burst of frames as fast as it can,
// reporting each completed commit through a pipe that never holds it back;
// the parent kills it at a random reported frame, while the burst is still
// being written, and checks the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
// Frames in a child's burst: far more than a kill lets it write.
constexpr int kBurst = 200000;

void report(int fd, int value) {
  // A write of at most PIPE_BUF bytes to a pipe is atomic. The pipe does not
  // block: a report the parent has no room for is dropped, and the child
  // goes on writing rather than waiting to be killed between frames.
  if (write(fd, &value, sizeof value) < 0 && errno != EAGAIN) _exit(2);
}

// Runs in the child; ends only by the parent's SIGKILL (or a failure).
[[noreturn]] void writeFramesUntilKilled(const std::string& path, int fd) {
  auto store = SqliteStore::open(path, nullptr);
  if (!store) {
    report(fd, kFailed);
    _exit(1);
  }
  char key[32];
  const int first = store->hasKey("counter") ? store->getInt("counter") + 1 : 0;
  for (int frame = first; frame < first + kBurst; ++frame) {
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
  _exit(0);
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
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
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

TEST(SqliteStoreKill, KilledMidBurstKeepsAnUnbrokenPrefix) {
  testing::TestFolder folder;
  const std::string path = folder.file("settings.db");
  std::mt19937 random(424242);
  constexpr int kRuns = 12;
  int killedMidBurst = 0;
  int start = 0;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int lastReported = runChildAndKill(path, std::uniform_int_distribution(1, 400)(random));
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
    // The count kept tells where the kill landed: past the run's first frame
    // and short of the burst's end is in the middle of writing.
    if (counter > start && counter < start + kBurst - 1) ++killedMidBurst;
    for (int frame = 0; frame <= counter; ++frame) {
      ASSERT_EQ(store->getInt("k" + std::to_string(frame)), frame) << "frame " << frame;
    }
    EXPECT_FALSE(store->hasKey("k" + std::to_string(counter + 1)));
    for (int i = 0; i < kFillerKeys; ++i) {
      ASSERT_EQ(store->getInt("f" + std::to_string(i)), counter) << "a frame was committed in part";
    }
    start = counter + 1;
  }
  EXPECT_GE(killedMidBurst, 10) << "of " << kRuns << " kills";
}

}  // namespace
}  // namespace ovr
