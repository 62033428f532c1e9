#include "backends/store/sqlite_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "backends/store/store_schema.h"
#include "backends/store/store_lock.h"
#include "backends/store/store_set_aside.h"

namespace ovr {
namespace {

SqliteConnection openConnection(const std::string& path, const SqliteStore::Options& options,
                                std::string* error) {
  sqlite3* raw = nullptr;
  // One store serves one thread (the game loop), so SQLite's own locking of
  // the connection is only overhead.
  const int rc = sqlite3_open_v2(
      path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
      options.vfs);
  // Owned before rc is checked, because SQLite usually hands back a connection even when opening
  // fails, and that must be closed too. raw is null only when memory ran out, hence the
  // sqlite3_errstr fallback.
  SqliteConnection db(raw);
  if (rc != SQLITE_OK) {
    *error = "STORE: cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    return nullptr;
  }
  // SQLite falls back to read-only when the file is write-protected; a store
  // that silently drops every write is worse than none.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    *error = "STORE: " + path + " is read-only";
    return nullptr;
  }
  sqlite3_busy_timeout(raw, options.busyTimeoutMs);
  return db;
}

bool configure(sqlite3* db, SqliteStore::Durability durability, std::string* error) {
  SqliteStatement mode = prepareStatement(db, "PRAGMA journal_mode = WAL", error);
  if (!mode) return false;
  const bool stepped = sqlite3_step(mode.get()) == SQLITE_ROW;
  const auto* text = stepped ? reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))
                             : nullptr;
  if (text == nullptr || std::string_view(text) != "wal") {
    *error = std::string("the file refuses WAL mode (journal mode is ") +
             (text ? text : sqlite3_errmsg(db)) + ")";
    return false;
  }
  const char* synchronous = durability == SqliteStore::Durability::kSurvivesPowerLoss
                                ? "PRAGMA synchronous = FULL"
                                : "PRAGMA synchronous = NORMAL";
  // A commit a frame grows the write-ahead log by a page or two: folded back into the
  // file every 64 pages and cut back to 256 KB, the store on disk stays well under a
  // megabyte through any session (SQLite's own default lets the log reach 4 MB and stay).
  return runSql(db, synchronous, error) && runSql(db, "PRAGMA wal_autocheckpoint = 64", error) &&
         runSql(db, "PRAGMA journal_size_limit = 262144", error);
}

std::uintmax_t fileSystemFreeSpace(const std::string& folder) {
  std::error_code code;
  const std::filesystem::space_info space = std::filesystem::space(folder.empty() ? "." : folder, code);
  return code ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

// The folder itself, else the nearest folder above it that exists: where the file would go.
std::string existingFolder(std::filesystem::path folder) {
  std::error_code ignored;
  while (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) folder = folder.parent_path();
  return folder.string();
}

std::string shortNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

const char* typeName(int type) {
  switch (type) {
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "bytes";
    case SQLITE_NULL: return "nothing";
    default: return "a number of the other kind";
  }
}

// A file name as an SQLite URI's path: the characters a URI gives a meaning escaped.
std::string uriPath(const std::string& path) {
  std::string uri;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::inMemory() {
  return std::unique_ptr<SqliteStore>(new SqliteStore({}, nullptr, Options{}));
}

std::unique_ptr<SqliteStore> SqliteStore::inMemoryFrom(const std::string& path, std::string* error,
                                                       const Options& options) {
  std::string ignored;
  if (!error) error = &ignored;
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    *error = "STORE: no store at " + path;
    return nullptr;
  }
  if (const StoreInspection header = inspectStoreHeader(path); header.state != StoreFileState::kValid) {
    *error = "STORE: cannot read " + path + ": " + (header.reason.empty() ? "an empty file" : header.reason);
    return nullptr;
  }
  // A store in WAL mode is read with its log: mode=ro reads both, and SQLite keeps the
  // log's index in memory when its file cannot be made. With no log beside it (a store
  // closed cleanly) the file is all there is, and immutable reads it in a folder where
  // not even that index file could be made.
  const bool logBeside = std::filesystem::file_size(path + "-wal", code) > 0 && !code;
  std::string reason = "no read-only connection";
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    if (logBeside && std::string_view(query) == "?immutable=1") break;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(("file:" + uriPath(path) + query).c_str(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, options.vfs);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
      reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
      continue;
    }
    const StoreInspection inspection = inspectStoreFile(db.get());
    if (inspection.state == StoreFileState::kInvalid) {
      *error = "STORE: " + path + " is not a valid settings store (" + inspection.reason + ")";
      return nullptr;
    }
    if (inspection.state == StoreFileState::kUnavailable) {
      reason = inspection.reason;
      continue;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, std::move(db), options));
    std::string damage, problem;
    if (inspection.state == StoreFileState::kValid && !store->loadRows(&damage, &problem)) {
      reason = damage.empty() ? problem : damage;
      continue;
    }
    // From here on the store is memory's: the file is closed and never written.
    store->db_ = nullptr;
    return store;
  }
  *error = "STORE: cannot read " + path + " (" + reason + ")";
  return nullptr;
}

SqliteStore::SqliteStore(std::string path, SqliteConnection db, const Options& options)
    : MirroredStore(StoreMirror::Tracking::kOn),
      path_(std::move(path)),
      options_(options),
      db_(std::move(db)) {}

// A host that must not lose a write calls commitLast first and reports what
// it says; this last try only catches writes nobody committed.
SqliteStore::~SqliteStore() { commitFrame(); }

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, std::string* error,
                                               std::string* notice, const Options& options,
                                               OpenFailure* failure) {
  if (notice) notice->clear();
  if (failure) *failure = OpenFailure::kNone;
  const auto fail = [&](OpenFailure kind, std::string message) -> std::unique_ptr<SqliteStore> {
    if (failure) *failure = kind;
    if (error) *error = std::move(message);
    return nullptr;
  };
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
      return fail(OpenFailure::kUnwritable, "STORE: cannot make the folder " + folder.string() +
                                            " for " + path + ": " + code.message());
    }
  }
  // Taken before the file is looked at: while another game holds the store,
  // what it is in the middle of writing must not be mistaken for damage.
  StoreLock::Failure lockFailure = StoreLock::Failure::kNone;
  std::string why;
  std::optional<StoreLock> lock = StoreLock::acquire(path, options.lockWaitMs, &lockFailure, &why);
  if (!lock) {
    const OpenFailure kind = lockFailure == StoreLock::Failure::kInUse        ? OpenFailure::kInUse
                             : lockFailure == StoreLock::Failure::kUnwritable ? OpenFailure::kUnwritable
                                                                              : OpenFailure::kFailed;
    return fail(kind, "STORE: " + why);
  }

  // Opens the connection and takes the file as it is. A damaged file gives
  // nullptr with *reason set; any other failure nullptr with *problem set.
  const auto attach = [&](std::string* reason,
                          std::string* problem) -> std::unique_ptr<SqliteStore> {
    const auto unavailable = [&](const std::string& what) {
      *problem = "STORE: cannot read " + path + " now (" + what + "); it is left as it is";
      return nullptr;
    };
    if (const StoreInspection header = inspectStoreHeader(path);
        header.state == StoreFileState::kInvalid) {
      *reason = header.reason;
      return nullptr;
    } else if (header.state == StoreFileState::kUnavailable) {
      return unavailable(header.reason);
    }
    SqliteConnection db = openConnection(path, options, problem);
    if (!db) return nullptr;
    const StoreInspection inspection = inspectStoreFile(db.get());
    if (inspection.state == StoreFileState::kInvalid) {
      *reason = inspection.reason;
      return nullptr;
    }
    if (inspection.state == StoreFileState::kUnavailable) return unavailable(inspection.reason);
    std::string detail;
    // The log first, then a new store's table: made in the log, the table costs no sync to
    // the disk (a rollback journal synced five times, and switching to the log twice more:
    // tens of milliseconds on a busy disk, at the first start of the game).
    if (!configure(db.get(), options.durability, &detail)) {
      *problem = "STORE: cannot set up " + path + ": " + detail;
      return nullptr;
    }
    if (inspection.state == StoreFileState::kEmpty && !createStoreSchema(db.get(), &detail)) {
      *problem = "STORE: cannot make the store's table in " + path + ": " + detail;
      return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, std::move(db), options));
    if (!store->loadRows(reason, problem)) return nullptr;
    if (!store->prepare(&detail)) {
      *problem = "STORE: cannot prepare the statements for " + path + ": " + detail;
      return nullptr;
    }
    return store;
  };

  std::string reason;
  std::string problem;
  std::unique_ptr<SqliteStore> store = attach(&reason, &problem);
  if (!store && !reason.empty()) {
    const std::string invalid = "STORE: " + path + " is not a valid settings store (" + reason + ")";
    // The connection that found the damage is closed by now, so any lock
    // left on the file is another process's.
    if (lockedByAnotherProcess(path)) {
      return fail(OpenFailure::kFailed,
                  invalid + "; another process has it open, so it is left as it is");
    }
    const std::string aside = setStoreFileAside(path, &problem);
    if (aside.empty()) {
      return fail(OpenFailure::kFailed, invalid + "; cannot set it aside: " + problem);
    }
    if (notice) *notice = invalid + "; set aside as " + aside;
    reason.clear();
    store = attach(&reason, &problem);
    if (!store && !reason.empty()) problem = "STORE: a fresh " + path + " is invalid: " + reason;
  }
  if (!store) {
    // SQLite words a full disk as an I/O error when the WAL's shared memory cannot grow:
    // the disk's free space tells them apart.
    const std::uintmax_t free = (options.freeSpace ? options.freeSpace : fileSystemFreeSpace)(existingFolder(folder));
    if (free < kFullDiskBytes || problem.find("database or disk is full") != std::string::npos) {
      return fail(OpenFailure::kUnwritable, "STORE: the disk is full: " + path + " cannot be opened (" +
                                                std::to_string(free) + " bytes free)");
    }
    if (problem.find(" is read-only") != std::string::npos) return fail(OpenFailure::kUnwritable, problem);
    return fail(OpenFailure::kFailed, problem);
  }
  store->lock_ = std::move(lock);
  sqlite3_busy_timeout(store->db_.get(), options.frameBusyTimeoutMs);
  return store;
}

bool SqliteStore::loadRows(std::string* reason, std::string* problem) {
  const auto failed = [&] {
    const int code = sqlite3_extended_errcode(db_.get());
    if (isCorruptionCode(code)) {
      *reason = sqlite3_errmsg(db_.get());
    } else {
      *problem = "STORE: cannot read " + path_ + " now (" + sqlite3_errmsg(db_.get()) +
                 "); it is left as it is";
    }
    return false;
  };
  std::string ignored;
  SqliteStatement select =
      prepareStatement(db_.get(), "SELECT key, kind, value FROM settings", &ignored);
  if (!select) return failed();
  sqlite3_stmt* row = select.get();
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    const bool isInt = kind == static_cast<int>(StoredKind::kInt);
    const std::string shown = "key '" + key.substr(0, 100) + "' in " + path_;
    // One bad row costs only its own key: the rest of the progress is kept, and the row
    // is written over at the key's next change.
    const bool number = type == SQLITE_INTEGER || (!isInt && type == SQLITE_FLOAT);
    const double value = number ? sqlite3_column_double(row, 2) : 0.0;
    if (!number || std::isnan(value)) {
      rowNotes_.push_back("STORE: " + shown + " holds " + (number ? "no number" : typeName(type)) +
                          ", not " + (isInt ? "an integer" : "a number") + "; it reads as unset");
      continue;
    }
    if (isInt) {
      const sqlite3_int64 i = sqlite3_column_int64(row, 2);
      const sqlite3_int64 kept = std::clamp<sqlite3_int64>(i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
      if (kept != i)
        rowNotes_.push_back("STORE: " + shown + " holds " + std::to_string(i) + "; it reads as " + std::to_string(kept));
      mirror_.load(std::move(key), static_cast<int>(kept));
    } else {
      const double kept = std::clamp<double>(value, -StoredNumbers::kLargest, StoredNumbers::kLargest);
      if (kept != value)
        rowNotes_.push_back("STORE: " + shown + " holds " + shortNumber(value) + "; it reads as " +
                            shortNumber(kept));
      mirror_.load(std::move(key), static_cast<float>(kept));
    }
  }
  if (rc != SQLITE_DONE) return failed();
  return true;
}

// Compiles the statements once, so that a commit only binds and steps them. When several fail,
// *error holds the message of the last one.
bool SqliteStore::prepare(std::string* error) {
  sqlite3* db = db_.get();
  begin_ = prepareStatement(db, "BEGIN IMMEDIATE", error);
  commit_ = prepareStatement(db, "COMMIT", error);
  rollback_ = prepareStatement(db, "ROLLBACK", error);
  // One statement serves new and existing keys. It updates kind along with value, so a key can
  // change from int to float without being deleted first.
  upsert_ = prepareStatement(db,
                             "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, "
                             "value = excluded.value",
                             error);
  deleteOne_ = prepareStatement(db, "DELETE FROM settings WHERE key = ?1", error);
  deleteAll_ = prepareStatement(db, "DELETE FROM settings", error);
  return begin_ && commit_ && rollback_ && upsert_ && deleteOne_ && deleteAll_;
}

bool SqliteStore::commitFrame() {
  // A store dropped while it was still being opened has no statements and
  // nothing to write.
  if (!mirror_.hasChanges()) return true;
  // A store in memory keeps its writes where they are: there is no file to land in.
  if (!db_) {
    mirror_.markCommitted();
    return true;
  }
  if (!upsert_) return true;
  if (writeChanges()) {
    mirror_.markCommitted();
    ++commitCount_;
    lastError_.clear();
    lastReason_.clear();
    return true;
  }
  lastReason_ = sqlite3_errmsg(db_.get());
  lastError_ = "STORE: cannot commit to " + path_ + ": " + lastReason_;
  // Nothing of the frame stays half written; the mirror still has it all.
  if (sqlite3_get_autocommit(db_.get()) == 0) runStatement(rollback_.get());
  return false;
}

bool SqliteStore::commitLast() {
  if (!db_) return true;
  // No later frame can retry the last commit, so it waits longer for a lock. The short limit is
  // restored afterwards in case the store stays in use.
  sqlite3_busy_timeout(db_.get(), options_.busyTimeoutMs);
  const bool ok = commitFrame();
  sqlite3_busy_timeout(db_.get(), options_.frameBusyTimeoutMs);
  return ok;
}

bool SqliteStore::writeChanges() {
  // BEGIN IMMEDIATE asks for the write lock at once, so a file that another connection is writing
  // fails here, before a row has changed.
  if (!runStatement(begin_.get())) return false;
  // The wipe goes first because the recorded changes are newer than the clear. Setting a, clearing
  // all and then setting b gives a DELETE of all rows followed by one upsert of b.
  if (mirror_.clearedAll() && !runStatement(deleteAll_.get())) return false;
  bool ok = true;
  mirror_.forEachChange([&](const std::string& key, const Value* value) {
    // After the first failure the remaining changes are skipped, as the transaction will not be
    // committed anyway.
    if (!ok) return;
    // The key's text lives in the mirror until markCommitted: no copy needed.
    if (value == nullptr) {
      sqlite3_bind_text(deleteOne_.get(), 1, key.data(), static_cast<int>(key.size()),
                        SQLITE_STATIC);
      ok = runStatement(deleteOne_.get());
      return;
    }
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(value)) {
      sqlite3_bind_int(upsert, 2, static_cast<int>(StoredKind::kInt));
      sqlite3_bind_int(upsert, 3, *i);
    } else {
      // Widening a float to double is exact, so loadRows() gets the same float back when it
      // narrows the value.
      sqlite3_bind_int(upsert, 2, static_cast<int>(StoredKind::kFloat));
      sqlite3_bind_double(upsert, 3, static_cast<double>(std::get<float>(*value)));
    }
    ok = runStatement(upsert);
  });
  // When a change failed, COMMIT is not tried, and commitFrame() rolls back the transaction if it
  // is still open.
  return ok && runStatement(commit_.get());
}

}  // namespace ovr
