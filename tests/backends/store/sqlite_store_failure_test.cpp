// A store that cannot be read or written for a while (busy, locked,
// read-only, an I/O error, a full disk, another game on it) loses nothing:
// open leaves the file as it is, a failed commit keeps the frame's writes
// for the next one, and only real damage sets a file aside.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "backends/store/sqlite_store.h"
#include "fault_vfs.h"
#include "test_folder.h"

namespace ovr {
namespace {

using testing::faults;
using testing::readBytes;

SqliteStore::Options quickOptions() {
  SqliteStore::Options options;
  options.lockWaitMs = 100;
  options.busyTimeoutMs = 100;
  options.frameBusyTimeoutMs = 10;
  options.vfs = testing::faultVfsName();
  return options;
}

// Another connection (of this process) on the store's file.
class OtherConnection {
 public:
  explicit OtherConnection(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
  }
  ~OtherConnection() { sqlite3_close(db_); }
  void run(const char* sql) {
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStoreFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = SqliteStore::open(path_, nullptr, nullptr, quickOptions());
    ASSERT_NE(store, nullptr);
    store->setFloat("CashF", 600.0f);
    store->setInt("LevelF1", 1);
  }
  void TearDown() override { faults() = {}; }

  void expectProgressKept() {
    faults() = {};
    EXPECT_FALSE(std::filesystem::exists(path_ + ".corrupt-1")) << "a readable store was set aside";
    std::string error, notice;
    auto store = SqliteStore::open(path_, &error, &notice, quickOptions());
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(notice, "");
    EXPECT_EQ(store->getFloat("CashF"), 600.0f);
    EXPECT_EQ(store->getInt("LevelF1"), 1);
  }

  testing::TestFolder folder_;
  std::string path_ = folder_.file("settings.db");
};

struct OpenBlocker {
  const char* name;
  std::function<void(const std::string& path)> block;  // undone when the case ends
  SqliteStore::OpenFailure failure;                    // when open fails
};

// Open meets a file it cannot read now: it fails with the reason and leaves
// the file alone instead of taking it for damage.
TEST_F(SqliteStoreFailure, OpenLeavesAFileItCannotReadNowAsItIs) {
  const OpenBlocker cases[] = {
      {"reads fail", [](const std::string&) { faults().reads = SQLITE_IOERR_READ; }, SqliteStore::OpenFailure::kFailed},
      // The game plays on from memory when it cannot write; the file stays as it is either way.
      {"disk full", [](const std::string&) { faults().writes = SQLITE_FULL; }, SqliteStore::OpenFailure::kUnwritable},
      {"read-only medium", [](const std::string&) { faults().writes = SQLITE_READONLY; },
       SqliteStore::OpenFailure::kUnwritable},
  };
  for (const OpenBlocker& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = readBytes(path_);
    c.block(path_);
    std::string error;
    SqliteStore::OpenFailure failure = SqliteStore::OpenFailure::kNone;
    auto store = SqliteStore::open(path_, &error, nullptr, quickOptions(), &failure);
    if (store) {
      // Opened on its mirror: what it holds is the file's, and nothing is lost.
      EXPECT_EQ(store->getFloat("CashF"), 600.0f);
      store.reset();
    } else {
      EXPECT_EQ(failure, c.failure) << error;
      EXPECT_NE(error.find(path_), std::string::npos) << error;
    }
    faults() = {};
    EXPECT_EQ(readBytes(path_), before);
    expectProgressKept();
  }
}

// A connection that keeps the file to itself (exclusive locking mode, in a
// write): the busy timeout runs out and open fails, naming the file.
TEST_F(SqliteStoreFailure, OpenOfAnExclusivelyHeldStoreFailsAndKeepsIt) {
  {
    OtherConnection other(path_);
    other.run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
              "INSERT INTO settings VALUES('other', 0, 1);");
    std::string error;
    SqliteStore::OpenFailure failure = SqliteStore::OpenFailure::kNone;
    EXPECT_EQ(SqliteStore::open(path_, &error, nullptr, quickOptions(), &failure), nullptr);
    EXPECT_EQ(failure, SqliteStore::OpenFailure::kFailed);
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
    other.run("ROLLBACK");
  }
  expectProgressKept();
}

struct CommitBlocker {
  const char* name;
  int writeFault;       // the VFS's fault, or 0
  bool otherWriter;     // another connection holds the write lock
  const char* reason;   // part of lastReason()
};

// A commit that cannot land keeps every write of its frames in the mirror and
// lands them all once the cause is gone.
TEST_F(SqliteStoreFailure, FailedCommitsKeepTheirWritesUntilOneLands) {
  const CommitBlocker cases[] = {
      {"disk full", SQLITE_FULL, false, "full"},
      {"I/O error", SQLITE_IOERR_WRITE, false, "I/O"},
      {"read-only", SQLITE_READONLY, false, "readonly"},
      {"busy", 0, true, "locked"},
  };
  int round = 0;
  for (const CommitBlocker& c : cases) {
    SCOPED_TRACE(c.name);
    ++round;
    auto store = SqliteStore::open(path_, nullptr, nullptr, quickOptions());
    ASSERT_NE(store, nullptr);
    auto other = c.otherWriter ? std::make_unique<OtherConnection>(path_) : nullptr;
    if (other) other->run("BEGIN IMMEDIATE");
    faults().writes = c.writeFault;
    const std::string key = "round" + std::to_string(round);
    store->setInt(key, 1);
    EXPECT_FALSE(store->commitFrame());
    EXPECT_NE(store->lastReason().find(c.reason), std::string::npos) << store->lastReason();
    store->setInt(key, 2);
    store->deleteKey("LevelF1");
    store->setInt("LevelF1", 1);
    EXPECT_FALSE(store->commitFrame()) << "every frame tries again";
    EXPECT_EQ(store->getInt(key), 2) << "the mirror serves the writes meanwhile";
    EXPECT_TRUE(store->hasUncommittedChanges());

    faults() = {};
    if (other) other->run("ROLLBACK");
    other.reset();
    EXPECT_TRUE(store->commitFrame()) << store->lastError();
    EXPECT_EQ(store->lastReason(), "");
    store.reset();
    auto reopened = SqliteStore::open(path_, nullptr, nullptr, quickOptions());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt(key), 2);
  }
  expectProgressKept();
}

// Runs fn in a child process and returns its exit status.
int inChild(const std::function<int()>& fn) {
  const pid_t pid = fork();
  if (pid == 0) _exit(fn());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One game process per store: a second one waits a bounded time, then fails
// as "in use"; once the first lets go (however it ends) the store opens.
TEST_F(SqliteStoreFailure, OneProcessPerStore) {
  const auto tryOpen = [&] {
    std::string error;
    SqliteStore::OpenFailure failure = SqliteStore::OpenFailure::kNone;
    auto store = SqliteStore::open(path_, &error, nullptr, quickOptions(), &failure);
    if (store) return 0;
    if (failure != SqliteStore::OpenFailure::kInUse) return 3;
    return error.find(path_ + " is in use") != std::string::npos ? 1 : 4;
  };
  {
    auto holder = SqliteStore::open(path_, nullptr, nullptr, quickOptions());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(inChild(tryOpen), 1);
  }
  EXPECT_EQ(inChild(tryOpen), 0);

  // A holder killed without a word lets go as well.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    auto store = SqliteStore::open(path_, nullptr, nullptr, quickOptions());
    const char byte = store ? 'y' : 'n';
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    for (;;) pause();
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'y');
  EXPECT_EQ(inChild(tryOpen), 1);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(tryOpen(), 0);
  expectProgressKept();
}

// A damaged file that another process has open is not set aside under it.
TEST_F(SqliteStoreFailure, DamagedFileHeldByAnotherProcessIsLeftAsItIs) {
  {
    auto store = SqliteStore::open(path_, nullptr, nullptr, quickOptions());
    for (int i = 0; i < 3000; ++i) store->setInt("key number " + std::to_string(i), i);
  }
  std::filesystem::resize_file(path_, std::filesystem::file_size(path_) / 2);
  const std::string damaged = readBytes(path_);
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t reader = fork();
  if (reader == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    sqlite3_exec(db, "BEGIN; SELECT count(*) FROM sqlite_schema;", nullptr, nullptr, nullptr);
    const char byte = 'y';
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    char wait = 0;
    if (read(done[0], &wait, 1) < 0) _exit(1);
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  std::string error;
  EXPECT_EQ(SqliteStore::open(path_, &error, nullptr, quickOptions()), nullptr);
  EXPECT_NE(error.find("another process has it open"), std::string::npos) << error;
  EXPECT_EQ(readBytes(path_), damaged);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".corrupt-1"));
  ASSERT_EQ(write(done[1], &byte, 1), 1);
  waitpid(reader, nullptr, 0);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);

  // Once nobody has it, it is set aside as before.
  std::string notice;
  EXPECT_NE(SqliteStore::open(path_, &error, &notice, quickOptions()), nullptr) << error;
  EXPECT_NE(notice.find("set aside as " + path_ + ".corrupt-1"), std::string::npos) << notice;
}

}  // namespace
}  // namespace ovr
