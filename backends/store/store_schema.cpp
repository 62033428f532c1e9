/*
 * Decides whether a file can be used as a settings store, and lays out a new one. The header check
 * reads raw bytes and needs no SQLite handle, so it can run before the database is opened. The
 * full check then works on an open connection: integrity first, then identity and version, then
 * the columns, stopping at the first result that settles the matter. Failed SQLite calls pass
 * through one classification, so a busy or unreadable file is reported as unavailable, not as
 * invalid. An empty result is the case the schema creation is for.
 */
#include "backends/store/store_schema.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "backends/store/sqlite_handles.h"

namespace ovr {
namespace {

// What a failed query says about the file: damage, or only that it cannot
// be read now.
StoreInspection queryFailure(sqlite3* db) {
  // The connection keeps only the outcome of its latest call, so this must run before anything
  // else uses db.
  const int code = sqlite3_extended_errcode(db);
  return {isCorruptionCode(code) ? StoreFileState::kInvalid : StoreFileState::kUnavailable,
          sqlite3_errmsg(db)};
}

// The one row a query returns, as an int; fails like the query would.
bool queryInt(sqlite3* db, const char* sql, int* out, StoreInspection* failure) {
  std::string error;
  SqliteStatement statement = prepareStatement(db, sql, &error);
  // On failure *out keeps its old value; callers must test the result before they use it.
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
    *failure = queryFailure(db);
    return false;
  }
  *out = sqlite3_column_int(statement.get(), 0);
  return true;
}

// kValid when quick_check passes.
StoreInspection quickCheck(sqlite3* db) {
  std::string error;
  SqliteStatement statement = prepareStatement(db, "PRAGMA quick_check", &error);
  // A healthy database gives a single row, "ok"; a damaged one gives its problems instead, so the
  // first row is enough to decide.
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return queryFailure(db);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  const std::string_view verdict = text ? text : "";
  if (verdict == "ok") return {StoreFileState::kValid, {}};
  // Limits the reason to 200 characters of the report, however long the first row is.
  return {StoreFileState::kInvalid, "quick_check: " + std::string(verdict.substr(0, 200))};
}

StoreInspection checkColumns(sqlite3* db) {
  const auto invalid = [](std::string reason) {
    return StoreInspection{StoreFileState::kInvalid, std::move(reason)};
  };
  // primaryKey is the column's place in the primary key, counted from 1, or 0 when it is not part
  // of it.
  struct Column {
    std::string_view name;
    std::string_view type;
    int primaryKey;
  };
  // Must match the CREATE TABLE in createStoreSchema in names, types and order, or a freshly made
  // store would fail its own check.
  constexpr std::array<Column, 3> kExpected{{
      {"key", "TEXT", 1},
      {"kind", "INTEGER", 0},
      {"value", "ANY", 0},
  }};
  std::string error;
  SqliteStatement statement =
      prepareStatement(db, "SELECT name, type, pk FROM pragma_table_info('settings') ORDER BY cid",
                       &error);
  if (!statement) return queryFailure(db);
  std::size_t count = 0;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    // Tested before kExpected is indexed, so a fourth column is refused instead of being read past
    // the end of the array.
    if (count == kExpected.size()) return invalid("table settings has more columns than key, kind, value");
    const auto text = [&](int column) {
      // The view points into memory owned by the statement and is good only until the next step,
      // so it is compared at once and not kept.
      const auto* chars =
          reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
      return std::string_view(chars ? chars : "");
    };
    const Column& expected = kExpected[count];
    if (text(0) != expected.name || text(1) != expected.type ||
        sqlite3_column_int(statement.get(), 2) != expected.primaryKey) {
      return invalid("table settings column " + std::to_string(count + 1) + " is not '" +
                     std::string(expected.name) + " " + std::string(expected.type) + "'");
    }
    ++count;
  }
  // The loop also ends on an error. Without this test, a read that broke off after one column
  // would pass for a table that lacks columns, and so for an invalid file.
  if (rc != SQLITE_DONE) return queryFailure(db);
  if (count == 0) return invalid("no settings table");
  if (count != kExpected.size()) return invalid("table settings lacks columns");
  return {StoreFileState::kValid, {}};
}

}  // namespace

bool isCorruptionCode(int code) {
  // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

StoreInspection inspectStoreHeader(const std::string& path) {
  // Every SQLite file starts with this text and its terminating zero, in a
  // header of 100 bytes.
  constexpr char kMagic[] = "SQLite format 3";
  constexpr std::size_t kHeaderSize = 100;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file counts as new, the same as one of zero length.
    if (errno == ENOENT) return {StoreFileState::kEmpty, {}};
    return {StoreFileState::kUnavailable, std::string("cannot read it: ") + std::strerror(errno)};
  }
  char header[kHeaderSize] = {};
  std::size_t size = 0;
  // A read may return fewer bytes than asked for, so it repeats until the header is full or the
  // file ends.
  while (size < kHeaderSize) {
    const ssize_t got = ::read(fd, header + size, kHeaderSize - size);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      // Saved first because close may overwrite errno.
      const int code = errno;
      ::close(fd);
      // A read that fails says nothing about what the file holds.
      return {StoreFileState::kUnavailable, std::string("cannot read it: ") + std::strerror(code)};
    }
    size += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (size == 0) return {StoreFileState::kEmpty, {}};
  if (size < kHeaderSize) return {StoreFileState::kInvalid, "too short for an SQLite header"};
  // Compares 16 bytes, the 15 characters and the terminating zero; the size test above guarantees
  // they were read.
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0) {
    return {StoreFileState::kInvalid, "not an SQLite file: its header is wrong"};
  }
  return {StoreFileState::kValid, {}};
}

StoreInspection inspectStoreFile(sqlite3* db) {
  if (StoreInspection check = quickCheck(db); check.state != StoreFileState::kValid) return check;
  int applicationId = 0;
  int tableCount = 0;
  int version = 0;
  StoreInspection failure;
  // Stops at the first query that fails, so failure describes that one.
  if (!queryInt(db, "PRAGMA application_id", &applicationId, &failure) ||
      !queryInt(db, "SELECT count(*) FROM sqlite_schema", &tableCount, &failure) ||
      !queryInt(db, "PRAGMA user_version", &version, &failure)) {
    return failure;
  }
  // Both must hold: tables under application id 0 belong to some other program, and that case
  // falls to the test below.
  if (applicationId == 0 && tableCount == 0) return {StoreFileState::kEmpty, {}};
  if (applicationId != kStoreApplicationId) {
    return {StoreFileState::kInvalid, "a database of another kind: application id " +
                                          std::to_string(applicationId) + ", " +
                                          std::to_string(tableCount) + " schema objects"};
  }
  if (version != kStoreSchemaVersion) {
    return {StoreFileState::kInvalid, "schema version " + std::to_string(version) +
                                          " where " + std::to_string(kStoreSchemaVersion) +
                                          " is expected"};
  }
  return checkColumns(db);
}

bool createStoreSchema(sqlite3* db, std::string* error) {
  // The header fields and the table are written in one transaction, so a kill
  // here leaves either an empty file (made again next time) or a whole store.
  const std::string sql =
      "BEGIN;"
      "PRAGMA application_id = " + std::to_string(kStoreApplicationId) + ";"
      "PRAGMA user_version = " + std::to_string(kStoreSchemaVersion) + ";"
      "CREATE TABLE settings("
      "  key TEXT PRIMARY KEY NOT NULL,"
      "  kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
      "  value ANY NOT NULL"
      ") STRICT, WITHOUT ROWID;"
      "COMMIT;";
  if (runSql(db, sql.c_str(), error)) return true;
  // Kept apart from *error so that a failing ROLLBACK cannot replace the reason the schema was not
  // made.
  std::string ignored;
  runSql(db, "ROLLBACK", &ignored);
  return false;
}

}  // namespace ovr
