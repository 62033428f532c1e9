// The settings store kept in a SQLite file.
//
// Reads never touch the file: a mirror in memory answers them with one hash
// look-up. Writes change the mirror at once and are recorded; commitFrame(),
// called by the engine once at the end of every frame, writes the frame's
// changes in one transaction, so a frame's writes land all together or not
// at all. The file is in WAL mode: a process killed at any moment, even in
// the middle of a commit, leaves a valid file holding every frame committed
// before it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/store/mirrored_store.h"
#include "backends/store/sqlite_handles.h"
#include "backends/store/store_lock.h"

namespace ovr {

// What a commit survives once commitFrame() has returned.
enum class StoreDurability {
  // synchronous=NORMAL: a killed process never loses a commit (the commit
  // is in the operating system's hands when commitFrame returns); a power
  // cut may lose the last commits, yet never corrupts the file. No fsync
  // per frame, so no stall on slow phone flash. The default.
  kSurvivesProcessKill,
  // synchronous=FULL: each commit is also flushed to the device (an fsync
  // per frame that writes).
  kSurvivesPowerLoss,
};

struct SqliteStoreOptions {
  StoreDurability durability = StoreDurability::kSurvivesProcessKill;
  // How long open waits for another game process to let go of the store.
  int lockWaitMs = 3000;
  // How long SQLite waits for another connection's lock: at open and at
  // the last commit, and (shorter, so a held lock stalls no frame for
  // long) at every frame's commit.
  int busyTimeoutMs = 2000;
  int frameBusyTimeoutMs = 50;
  // The SQLite VFS to open the file through (nullptr: the default).
  const char* vfs = nullptr;
  // Bytes free on the disk that holds the folder (nullptr: asks the file system); a
  // failed open with less than kFullDiskBytes free is a full disk.
  std::uintmax_t (*freeSpace)(const std::string& folder) = nullptr;
};

class SqliteStore final : public MirroredStore {
 public:
  using Durability = StoreDurability;
  using Options = SqliteStoreOptions;

  enum class OpenFailure {
    kNone,
    kInUse,       // another game process holds the store
    kUnwritable,  // no folder can be made, the folder or file cannot be written, the disk is full
    kFailed,      // anything else; the file, if any, is left as it was
  };

  // Below this many free bytes a store that cannot be opened is on a full disk.
  static constexpr std::uintmax_t kFullDiskBytes = 64 * 1024;

  // A store that keeps nothing past the run: the game plays on it when no file can be
  // used. Reads and writes behave as on a file; commits write nothing and always land.
  static std::unique_ptr<SqliteStore> inMemory();
  // The same, starting from the progress in the store at path, read through a read-only
  // connection that takes no lock and writes not a byte, not even a journal: for a store
  // the game cannot write (a read-only folder or medium, a full disk), so the player keeps
  // their levels and cash for the run. nullptr, with the reason in *error, when there is
  // no such file or it cannot be read as a settings store; it is left as it is either way.
  static std::unique_ptr<SqliteStore> inMemoryFrom(const std::string& path, std::string* error,
                                                   const Options& options = {});
  bool keptInMemory() const { return !db_; }

  // What open found in rows it could not take as they are: a value of no number
  // (the key reads as unset until the game writes it again) or a number past what the
  // game can show (taken at the nearest it can). One line each, "STORE: "-prefixed.
  const std::vector<std::string>& rowNotes() const { return rowNotes_; }

  // Opens the store at path, making the file and its folders when missing.
  // A file that fails an integrity check is renamed aside (never overwritten)
  // and a fresh store made in its place; *notice then says so, prefixed
  // "STORE: ". A file that only cannot be read now (busy, locked, read-only,
  // an I/O error, a full disk) is never set aside: open fails instead.
  // Returns nullptr with the reason in *error, and its kind in *failure, when
  // no store can be opened. Every pointer may be null.
  static std::unique_ptr<SqliteStore> open(const std::string& path, std::string* error,
                                           std::string* notice = nullptr,
                                           const Options& options = {},
                                           OpenFailure* failure = nullptr);

  // Commits the writes not yet committed: a store closed mid-frame keeps them.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Writes every change since the last commit in one transaction; does
  // nothing when there is none. On failure the changes stay recorded (and
  // the mirror keeps serving them) for the next frame's commit, and
  // lastError() and lastReason() say what went wrong.
  bool commitFrame();
  // The same, waiting the longer busy timeout: the commit before exit.
  bool commitLast();

  const std::string& lastError() const { return lastError_; }
  // SQLite's own words for the last failure ("database or disk is full").
  const std::string& lastReason() const { return lastReason_; }
  // Changes that no commit has written yet.
  bool hasUncommittedChanges() const { return mirror_.hasChanges(); }
  const std::string& path() const { return path_; }
  // Transactions written by commitFrame (diagnostics and tests).
  std::uint64_t commitCount() const { return commitCount_; }

 private:
  SqliteStore(std::string path, SqliteConnection db, const Options& options);

  bool prepare(std::string* error);
  // A damaged file sets *reason; a read that fails for another cause *problem. A row
  // whose value is no number of its kind reads as unset; one past the numbers the game
  // can show is taken at the nearest (StoredNumbers::kLargest); both leave a row note.
  bool loadRows(std::string* reason, std::string* problem);
  bool writeChanges();

  std::string path_;
  Options options_;
  // Declared before the connection, so the connection closes first.
  std::optional<StoreLock> lock_;
  SqliteConnection db_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement deleteOne_;
  SqliteStatement deleteAll_;
  std::string lastError_;
  std::string lastReason_;
  std::uint64_t commitCount_ = 0;
  std::vector<std::string> rowNotes_;
};

}  // namespace ovr
