// One row the store cannot take as it is costs only that key: the rest of the
// progress is kept, the file is not set aside, and the next change of the key
// writes over the row. A full disk at the start is called a full disk.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "backends/store/sqlite_store.h"
#include "fault_vfs.h"
#include "test_folder.h"

namespace ovr {
namespace {

// Writes one row as another program could: the store's table takes any value.
void putRow(const std::string& path, const std::string& key, int kind, const std::string& valueSql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const std::string sql = "INSERT OR REPLACE INTO settings(key, kind, value) VALUES('" + key + "', " +
                          std::to_string(kind) + ", " + valueSql + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

constexpr int kIntKind = 0, kFloatKind = 1;

struct BadRow {
  const char* name;
  int kind;
  std::string valueSql;
  bool readable;  // the key still reads (at the nearest number the game can show)
  float reads;    // what it reads as then
};

class StoreRows : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = SqliteStore::open(path_, nullptr);
    ASSERT_NE(store, nullptr);
    store->setFloat("CashF", 600.0f);
    store->setInt("LevelF1", 1);
    store->setInt("LevelF2", 1);
  }
  testing::TestFolder folder_;
  std::string path_ = folder_.file("settings.db");
};

TEST_F(StoreRows, ABadRowReadsAsItsDefaultOrNearestAndTheRestIsKept) {
  const BadRow rows[] = {
      {"an integer past 32 bits", kIntKind, "4294967296", true, 2147483647.0f},
      {"an integer below 32 bits", kIntKind, "-4294967296", true, -2147483648.0f},
      {"a wallet past float range", kFloatKind, "1e300", true, 16777216.0f},
      {"a wallet far below", kFloatKind, "-1e300", true, -16777216.0f},
      {"a fraction where an integer belongs", kIntKind, "2.5", false, 0},
      {"a 50 MB text", kIntKind, "printf('%.*c', 50000000, 'x')", false, 0},
      {"bytes", kFloatKind, "x'00ff00ff'", false, 0},
      {"a short text", kFloatKind, "'lots'", false, 0},
  };
  for (const BadRow& row : rows) {
    SCOPED_TRACE(row.name);
    putRow(path_, "SettingsQuality", row.kind, row.valueSql);
    std::string error, notice;
    {
      auto store = SqliteStore::open(path_, &error, &notice);
      ASSERT_NE(store, nullptr) << error;
      EXPECT_EQ(notice, "") << "one row sets no file aside";
      EXPECT_FALSE(std::filesystem::exists(path_ + ".corrupt-1"));
      EXPECT_EQ(store->getFloat("CashF"), 600.0f);
      EXPECT_EQ(store->getInt("LevelF1"), 1);
      EXPECT_EQ(store->getInt("LevelF2"), 1);
      EXPECT_EQ(store->hasKey("SettingsQuality"), row.readable);
      if (row.readable) {
        EXPECT_EQ(store->getFloat("SettingsQuality"), row.reads);
      }
      ASSERT_EQ(store->rowNotes().size(), 1u);
      EXPECT_NE(store->rowNotes()[0].find("key 'SettingsQuality' in " + path_), std::string::npos)
          << store->rowNotes()[0];
      // Reading the row changed nothing: only the next change writes it.
      EXPECT_FALSE(store->hasUncommittedChanges());
      store->setInt("SettingsQuality", 2);
      ASSERT_TRUE(store->commitFrame()) << store->lastError();
    }
    auto again = SqliteStore::open(path_, &error, &notice);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->getInt("SettingsQuality"), 2) << "the next change wrote over the row";
    EXPECT_TRUE(again->rowNotes().empty());
  }
}

TEST_F(StoreRows, WritesPastTheNumbersTheGameCanShowAreKeptAtTheLimit) {
  {
    auto store = SqliteStore::open(path_, nullptr);
    store->setFloat("CashF", 1e30f);
    store->setFloat("Debt", -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(store->commitFrame());
    EXPECT_EQ(store->getFloat("CashF"), 16777216.0f);
  }
  auto store = SqliteStore::open(path_, nullptr);
  EXPECT_EQ(store->getFloat("CashF"), 16777216.0f);
  EXPECT_EQ(store->getFloat("Debt"), -16777216.0f);
  EXPECT_TRUE(store->rowNotes().empty());
}

std::uintmax_t bytesOnDisk(const std::string& path) {
  std::uintmax_t total = 0;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(path + suffix, missing);
    if (!missing) total += size;
  }
  return total;
}

// A level writes its keys every frame; five thousand frames of it (the log reaches SQLite's
// default 4 MB by a thousand) leave a store of about its rows' size.
TEST_F(StoreRows, AStoreWrittenEveryFrameStaysUnderAMegabyteOnDisk) {
  auto store = SqliteStore::open(path_, nullptr);
  ASSERT_NE(store, nullptr);
  std::uintmax_t most = 0;
  for (int frame = 0; frame < 5000; ++frame) {
    store->setFloat("CashF", static_cast<float>(frame));
    store->setInt("LevelF1", frame % 7);
    ASSERT_TRUE(store->commitFrame()) << store->lastError();
    if (frame % 100 == 0) most = std::max(most, bytesOnDisk(path_));
  }
  EXPECT_LT(most, 1000u * 1000u) << "the write-ahead log is folded back and cut as the level runs";
}

std::uintmax_t noSpace(const std::string&) { return 100; }
std::uintmax_t plentyOfSpace(const std::string&) { return std::uintmax_t{1} << 40; }

TEST(StoreAtStart, AFullDiskIsCalledAFullDisk) {
  testing::TestFolder folder;
  const std::string path = folder.file("new/settings.db");
  SqliteStore::Options options;
  options.lockWaitMs = 100;
  options.vfs = testing::faultVfsName();
  // A full disk lets the empty file be made and fails the first write as an I/O error.
  testing::faults().writes = SQLITE_IOERR_WRITE;
  std::string error;
  SqliteStore::OpenFailure failure = SqliteStore::OpenFailure::kNone;
  options.freeSpace = noSpace;
  EXPECT_EQ(SqliteStore::open(path, &error, nullptr, options, &failure), nullptr);
  EXPECT_EQ(failure, SqliteStore::OpenFailure::kUnwritable);
  EXPECT_EQ(error.rfind("STORE: the disk is full: " + path, 0), 0u) << error;
  // The same failure with room on the disk is the device's own error.
  options.freeSpace = plentyOfSpace;
  EXPECT_EQ(SqliteStore::open(path, &error, nullptr, options, &failure), nullptr);
  EXPECT_EQ(failure, SqliteStore::OpenFailure::kFailed);
  EXPECT_EQ(error.find("full"), std::string::npos) << error;
  testing::faults() = {};
}

TEST(StoreAtStart, InMemoryKeepsWritesForTheRunAndMakesNoFile) {
  testing::TestFolder folder;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder.file(""));
  {
    auto store = SqliteStore::inMemory();
    ASSERT_TRUE(store->keptInMemory());
    store->setFloat("CashF", 700.0f);
    EXPECT_TRUE(store->commitFrame());
    EXPECT_TRUE(store->commitLast());
    EXPECT_FALSE(store->hasUncommittedChanges());
    EXPECT_EQ(store->getFloat("CashF"), 700.0f);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.file(""))) << "no store, lock or journal";
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace ovr
