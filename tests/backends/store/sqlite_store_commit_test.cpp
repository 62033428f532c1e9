// How SqliteStore turns a frame's writes into one transaction.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <random>
#include <string>

#include "backends/store/memory_store.h"
#include "backends/store/sqlite_store.h"
#include "fault_vfs.h"
#include "test_folder.h"

namespace ovr {
namespace {

// Opens stores on a file in a temporary folder and checks when writes reach it. Setters and
// deletes gather in the store until commitFrame writes them in one transaction, while reads see
// them at once. The tests count commits, compare the store with a MemoryStore given the same
// calls, and block a commit with a second connection. Reopening the store is how they tell what is
// in the file from what is merely held in memory.
class SqliteStoreCommit : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStore> open() {
    std::string error;
    auto store = SqliteStore::open(path_, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  testing::TestFolder folder_;
  // Built from folder_, so it must stay declared after it.
  std::string path_ = folder_.file("settings.db");
};

// A sync waits for the disk: tens of milliseconds each on a busy one, at the game's very
// first start. Switching a new file to the write-ahead log is one rollback transaction
// (its journal, then the file), and the log's header is synced when it is first written;
// the table is made in the log, which the normal durability syncs only at checkpoints.
TEST_F(SqliteStoreCommit, ANewStoreTakesThreeSyncsAndOpeningItAgainNone) {
  SqliteStore::Options options;
  options.vfs = testing::faultVfsName();
  testing::faults() = {};
  std::string error;
  auto store = SqliteStore::open(path_, &error, nullptr, options);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(testing::faults().syncs, 3);
  store->setInt("LevelF1", 1);
  ASSERT_TRUE(store->commitFrame());
  EXPECT_EQ(testing::faults().syncs, 3) << "a frame's commit waits for no disk";
  store.reset();
  testing::faults() = {};
  store = SqliteStore::open(path_, &error, nullptr, options);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(testing::faults().syncs, 0);
  EXPECT_EQ(store->getInt("LevelF1"), 1);
  store.reset();
  testing::faults() = {};
}

TEST_F(SqliteStoreCommit, OneTransactionPerFrameThatWrites) {
  auto store = open();
  EXPECT_TRUE(store->commitFrame());
  EXPECT_EQ(store->commitCount(), 0u) << "a frame without writes commits nothing";

  store->setInt("a", 1);
  store->setFloat("b", 2.0f);
  store->deleteKey("a");
  EXPECT_TRUE(store->commitFrame());
  // Nothing is pending by now, so this call succeeds without adding a transaction and the count
  // stays at 1.
  EXPECT_TRUE(store->commitFrame());
  EXPECT_EQ(store->commitCount(), 1u);

  store->deleteAll();
  EXPECT_TRUE(store->commitFrame());
  EXPECT_EQ(store->commitCount(), 2u) << "delete-all is a change of its own";
}

// Random writes over many frames, with reopens between some of them, must
// leave the file holding exactly what a memory store holds.
TEST_F(SqliteStoreCommit, MatchesMemoryStoreOverRandomFrames) {
  // Covers keys that differ by case alone and the empty key, which must both work as ordinary
  // keys.
  const std::string keys[] = {"a", "A", "b", "", "a key long enough to leave the small-string buffer"};
  // A fixed seed, so a failure at a given frame can be repeated.
  std::mt19937 random(20240611);
  MemoryStore model;
  auto store = open();
  for (int frame = 0; frame < 300; ++frame) {
    const int writes = std::uniform_int_distribution<int>(0, 4)(random);
    for (int w = 0; w < writes; ++w) {
      const std::string& key = keys[random() % std::size(keys)];
      const int value = std::uniform_int_distribution<int>(-50, 50)(random);
      // Out of 20 draws, 1 clears everything, 3 delete a key, 5 write a float and 11 write an int.
      switch (random() % 20) {
        case 0: model.deleteAll(); store->deleteAll(); break;
        case 1: case 2: case 3: model.deleteKey(key); store->deleteKey(key); break;
        case 4: case 5: case 6: case 7: case 8:
          model.setFloat(key, value * 0.25f);
          store->setFloat(key, value * 0.25f);
          break;
        default: model.setInt(key, value); store->setInt(key, value); break;
      }
    }
    ASSERT_TRUE(store->commitFrame()) << store->lastError();
    // Frames 0, 7, 14 and so on reopen the store, so the comparison below reads what the file
    // holds.
    if (frame % 7 == 0) {
      store.reset();
      store = open();
    }
    ASSERT_EQ(store->entries(), model.entries()) << "frame " << frame;
  }
}

// Another connection holding the write lock makes the commit fail; the
// frame's writes must wait for the next commit instead of vanishing.
TEST_F(SqliteStoreCommit, FailedCommitKeepsTheChangesForTheNextFrame) {
  auto store = open();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock now; a plain BEGIN would wait for the first write and block
  // nothing.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->setInt("score", 7);
  // Sits between the two writes to check their order: after the retry, score must be gone and
  // volume must remain.
  store->deleteAll();
  store->setFloat("volume", 0.5f);
  EXPECT_FALSE(store->commitFrame());
  EXPECT_EQ(store->lastError().rfind("STORE: cannot commit to " + path_, 0), 0u)
      << store->lastError();
  EXPECT_EQ(store->getFloat("volume"), 0.5f) << "reads still see the write";

  // The lock has to be released before the retry can succeed.
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(store->commitFrame()) << store->lastError();
  store.reset();
  store = open();
  EXPECT_EQ(store->entries(), (std::vector<std::pair<std::string, SettingsStore::Value>>{
                                  {"volume", 0.5f}}));
}

}  // namespace
}  // namespace ovr
