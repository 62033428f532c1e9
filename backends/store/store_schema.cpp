#include "backends/store/store_schema.h"

#include <array>
#include <cstring>
#include <fstream>
#include <string_view>

#include "backends/store/sqlite_handles.h"

namespace ovr {
namespace {

// The one row a query returns, as an int; fails like the query would.
bool queryInt(sqlite3* db, const char* sql, int* out, std::string* error) {
  SqliteStatement statement = prepareStatement(db, sql, error);
  if (!statement) return false;
  if (sqlite3_step(statement.get()) != SQLITE_ROW) {
    *error = sqlite3_errmsg(db);
    return false;
  }
  *out = sqlite3_column_int(statement.get(), 0);
  return true;
}

std::string quickCheckFailure(sqlite3* db) {
  std::string error;
  SqliteStatement statement = prepareStatement(db, "PRAGMA quick_check", &error);
  if (!statement) return error;
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return sqlite3_errmsg(db);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  const std::string_view verdict = text ? text : "";
  if (verdict == "ok") return {};
  return "quick_check: " + std::string(verdict);
}

std::string columnsFailure(sqlite3* db) {
  struct Column {
    std::string_view name;
    std::string_view type;
    int primaryKey;
  };
  constexpr std::array<Column, 3> kExpected{{
      {"key", "TEXT", 1},
      {"kind", "INTEGER", 0},
      {"value", "ANY", 0},
  }};
  std::string error;
  SqliteStatement statement =
      prepareStatement(db, "SELECT name, type, pk FROM pragma_table_info('settings') ORDER BY cid",
                       &error);
  if (!statement) return error;
  std::size_t count = 0;
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    if (count == kExpected.size()) return "table settings has more columns than key, kind, value";
    const auto text = [&](int column) {
      const auto* chars =
          reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
      return std::string_view(chars ? chars : "");
    };
    const Column& expected = kExpected[count];
    if (text(0) != expected.name || text(1) != expected.type ||
        sqlite3_column_int(statement.get(), 2) != expected.primaryKey) {
      return "table settings column " + std::to_string(count + 1) + " is not '" +
             std::string(expected.name) + " " + std::string(expected.type) + "'";
    }
    ++count;
  }
  if (count == 0) return "no settings table";
  if (count != kExpected.size()) return "table settings lacks columns";
  return {};
}

}  // namespace

StoreInspection inspectStoreHeader(const std::string& path) {
  // Every SQLite file starts with this text and its terminating zero, in a
  // header of 100 bytes.
  constexpr char kMagic[] = "SQLite format 3";
  constexpr std::size_t kHeaderSize = 100;
  std::ifstream in(path, std::ios::binary);
  if (!in) return {StoreFileState::kEmpty, {}};
  char header[kHeaderSize] = {};
  in.read(header, kHeaderSize);
  const auto size = static_cast<std::size_t>(in.gcount());
  if (size == 0) return {StoreFileState::kEmpty, {}};
  if (size < kHeaderSize) return {StoreFileState::kInvalid, "too short for an SQLite header"};
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0) {
    return {StoreFileState::kInvalid, "not an SQLite file: its header is wrong"};
  }
  return {StoreFileState::kValid, {}};
}

StoreInspection inspectStoreFile(sqlite3* db) {
  if (std::string failure = quickCheckFailure(db); !failure.empty()) {
    return {StoreFileState::kInvalid, failure};
  }
  int applicationId = 0;
  int tableCount = 0;
  int version = 0;
  std::string error;
  if (!queryInt(db, "PRAGMA application_id", &applicationId, &error) ||
      !queryInt(db, "SELECT count(*) FROM sqlite_schema", &tableCount, &error) ||
      !queryInt(db, "PRAGMA user_version", &version, &error)) {
    return {StoreFileState::kInvalid, error};
  }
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
  if (std::string failure = columnsFailure(db); !failure.empty()) {
    return {StoreFileState::kInvalid, failure};
  }
  return {StoreFileState::kValid, {}};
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
  std::string ignored;
  runSql(db, "ROLLBACK", &ignored);
  return false;
}

}  // namespace ovr
