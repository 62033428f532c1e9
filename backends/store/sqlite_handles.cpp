/*
 * Wraps SQLite's prepare, step and exec calls so that failures come back as null or false.
 */
#include "backends/store/sqlite_handles.h"

namespace ovr {

// Compiles only the first statement in sql, because the tail pointer is not asked for. error must
// not be null.
SqliteStatement prepareStatement(sqlite3* db, const char* sql, std::string* error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
      SQLITE_OK) {
    *error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return nullptr;
  }
  return SqliteStatement(statement);
}

bool runStatement(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
  // The reset makes the statement reusable but keeps its bindings, so callers bind every parameter
  // again before the next run.
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

bool runSql(sqlite3* db, const char* sql, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  *error = message ? message : sqlite3_errmsg(db);
  // SQLite allocated the message, so it is freed here, after *error has its copy.
  sqlite3_free(message);
  return false;
}

}  // namespace ovr
