// A file that is not a valid store is set aside, never overwritten, and a
// fresh store takes its place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "backends/store/sqlite_store.h"
#include "backends/store/store_schema.h"
#include "test_folder.h"

namespace ovr {
namespace {

using testing::readBytes;
using testing::writeBytes;

// Plants a damaged or foreign file at the store's path, opens a SqliteStore there and checks what
// happened to both. The expected course is that the bad file is renamed with its bytes intact, a
// notice gives the reason, and an empty working store takes its place. Files are made by writing
// raw bytes, by running SQL through runSqlOn, or by cutting a real store in half. The remaining
// tests cover the choice of a free name, an empty file, and a path that cannot be used.
void runSqlOn(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string randomBytes(std::size_t count) {
  // A fixed seed, so the same count gives the same bytes and the reason reported for them stays
  // the same.
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

struct BadFile {
  const char* name;
  // Creates the bad file at the path it is given, before the store is opened there.
  std::function<void(const std::string& path)> make;
  const char* reason;  // part of the reason the notice must give
};

class SqliteStoreCorrupt : public ::testing::Test {
 protected:
  // Opens path expecting it to be set aside as aside; returns the store.
  std::unique_ptr<SqliteStore> openExpectingAside(const std::string& aside, const char* reason) {
    std::string error;
    std::string notice;
    auto store = SqliteStore::open(path_, &error, &notice);
    EXPECT_NE(store, nullptr) << error;
    const std::string head = "STORE: " + path_ + " is not a valid settings store (";
    const std::string tail = "); set aside as " + aside;
    // The notice is checked in parts: it must start with head and end with tail, and the reason
    // may be any text that contains the expected words.
    EXPECT_EQ(notice.rfind(head, 0), 0u) << notice;
    EXPECT_TRUE(notice.ends_with(tail)) << notice;
    EXPECT_NE(notice.find(reason), std::string::npos) << notice;
    return store;
  }

  testing::TestFolder folder_;
  std::string path_ = folder_.file("settings.db");
};

TEST_F(SqliteStoreCorrupt, BadFilesAreSetAsideAndReplaced) {
  const BadFile files[] = {
      {"random bytes", [](const std::string& p) { writeBytes(p, randomBytes(8192)); },
       "header is wrong"},
      {"a few bytes", [](const std::string& p) { writeBytes(p, "SQLite format 3"); },
       "too short"},
      {"an SQLite header on garbage",
       [](const std::string& p) {
         // The length 16 takes in the literal's closing null, which is part of SQLite's 16-byte
         // file header string. With 8176 random bytes after it, the file is 8192 bytes long.
         writeBytes(p, std::string("SQLite format 3", 16) + randomBytes(8176));
       },
       "not a database"},
      {"foreign schema",
       [](const std::string& p) { runSqlOn(p, "CREATE TABLE players(name TEXT, level INTEGER)"); },
       "another kind"},
      {"the store's mark on a wrong table",
       [](const std::string& p) {
         // Sets the right application id and schema version, so the file passes for a store until
         // its columns are compared; the second is amount.
         const std::string sql = "PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
                                 "; PRAGMA user_version = " + std::to_string(kStoreSchemaVersion) +
                                 "; CREATE TABLE settings(key TEXT PRIMARY KEY, amount REAL)";
         runSqlOn(p, sql.c_str());
       },
       "column 2"},
      {"a store cut short",
       [](const std::string& p) {
         {
           auto store = SqliteStore::open(p, nullptr);
           // Enough rows to fill many pages, so that half the file is missing data the database
           // still refers to.
           for (int i = 0; i < 3000; ++i) store->setInt("key number " + std::to_string(i), i);
         }
         // Runs after the inner scope has closed the store, so nothing writes to the file once it
         // is cut.
         std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
       },
       "malformed"},
  };
  for (const BadFile& file : files) {
    SCOPED_TRACE(file.name);
    file.make(path_);
    // Taken before the open, to compare with the file that is set aside.
    const std::string original = readBytes(path_);
    const std::string aside = path_ + ".corrupt-1";
    {
      auto store = openExpectingAside(aside, file.reason);
      ASSERT_NE(store, nullptr);
      EXPECT_TRUE(store->entries().empty());
      // There is no commitFrame here: closing the store at the end of the scope has to write this,
      // since the reopened store reads it back.
      store->setInt("fresh", 1);
    }
    EXPECT_EQ(readBytes(aside), original);
    std::string notice;
    auto reopened = SqliteStore::open(path_, nullptr, &notice);
    ASSERT_NE(reopened, nullptr);
    // The replacement must itself be a valid store, so a second open has nothing to report.
    EXPECT_EQ(notice, "");
    EXPECT_EQ(reopened->getInt("fresh"), 1);
    reopened.reset();
    // Both files go, so the next case starts clean and its file again gets the number 1.
    std::filesystem::remove(path_);
    std::filesystem::remove(aside);
  }
}

TEST_F(SqliteStoreCorrupt, AsideNeverOverwritesAndTakesTheCompanions) {
  writeBytes(path_ + ".corrupt-1", "older corrupt file");
  writeBytes(path_ + ".corrupt-2-wal", "older companion");
  writeBytes(path_, randomBytes(4096));
  writeBytes(path_ + "-wal", "stale log");

  // Number 1 is taken by a file and number 2 by a companion alone, so 3 is the first number with
  // both names free.
  auto store = openExpectingAside(path_ + ".corrupt-3", "header is wrong");
  EXPECT_EQ(readBytes(path_ + ".corrupt-1"), "older corrupt file");
  EXPECT_EQ(readBytes(path_ + ".corrupt-2-wal"), "older companion");
  EXPECT_FALSE(std::filesystem::exists(path_ + ".corrupt-2"));
  // The log moves along with its database; left behind, it would sit beside the new store under
  // the name SQLite looks for.
  EXPECT_EQ(readBytes(path_ + ".corrupt-3-wal"), "stale log");
}

TEST_F(SqliteStoreCorrupt, ZeroLengthFileIsANewStoreNotACorruptOne) {
  // SQLite treats an empty file as a new database, so there is nothing to set aside.
  writeBytes(path_, "");
  std::string notice;
  auto store = SqliteStore::open(path_, nullptr, &notice);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(notice, "");
  EXPECT_FALSE(std::filesystem::exists(path_ + ".corrupt-1"));
}

TEST_F(SqliteStoreCorrupt, UnusablePathFailsWithTheReason) {
  writeBytes(folder_.file("plain-file"), "x");
  // Uses a plain file as if it were a folder, so the folder cannot be made whatever rights the
  // test runs with.
  const std::string path = folder_.file("plain-file/settings.db");
  std::string error;
  EXPECT_EQ(SqliteStore::open(path, &error), nullptr);
  EXPECT_EQ(error.rfind("STORE: cannot make the folder", 0), 0u) << error;
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
}  // namespace ovr
