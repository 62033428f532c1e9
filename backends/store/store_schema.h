// The layout of a settings store file, and the check that a file has it.
#pragma once

#include <sqlite3.h>

#include <string>

namespace ovr {

// Marks a file as a settings store in its header, so a foreign database is
// told apart without guessing from table names.
inline constexpr int kStoreApplicationId = 0x4F565253;
inline constexpr int kStoreSchemaVersion = 1;

// The settings.kind column.
enum class StoredKind : int { kInt = 0, kFloat = 1 };

enum class StoreFileState {
  kValid,    // a settings store, ready to load
  kEmpty,    // a new or zero-length file: the schema is still to be made
  kInvalid,  // anything else; reason says what is wrong
  // Not readable now (busy, locked, an I/O error, out of memory): nothing
  // says the file is bad, so it must be left as it is.
  kUnavailable,
};

struct StoreInspection {
  StoreFileState state;
  std::string reason;
};

// Reads the file's header only: SQLite opening a file that is not a database
// may already delete or rewrite a "-wal" beside it, which must be set aside
// untouched. kValid here means "an SQLite header; open it to check the rest".
StoreInspection inspectStoreHeader(const std::string& path);

// Runs PRAGMA quick_check and compares the schema with the store's own.
StoreInspection inspectStoreFile(sqlite3* db);

// True for SQLite's codes that mean the file itself is damaged or is not a
// database; every other failure (busy, locked, read-only, I/O, full) says
// nothing about the file's content.
bool isCorruptionCode(int code);

// Makes the schema in an empty database, all in one transaction.
bool createStoreSchema(sqlite3* db, std::string* error);

}  // namespace ovr
