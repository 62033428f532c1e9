// Owning handles for a SQLite connection and a prepared statement.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

namespace ovr {

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Prepares sql for reuse over the connection's life; nullptr on failure,
// with SQLite's message in *error.
SqliteStatement prepareStatement(sqlite3* db, const char* sql, std::string* error);

// Runs a statement to completion, then resets it for the next use.
bool runStatement(sqlite3_stmt* statement);

// Runs one or more statements given as text (set-up only: not per frame).
bool runSql(sqlite3* db, const char* sql, std::string* error);

}  // namespace ovr
