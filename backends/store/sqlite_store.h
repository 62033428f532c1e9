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
#include <string>

#include "backends/store/mirrored_store.h"
#include "backends/store/sqlite_handles.h"

namespace ovr {

class SqliteStore final : public MirroredStore {
 public:
  // What a commit survives once commitFrame() has returned.
  enum class Durability {
    // synchronous=NORMAL: a killed process never loses a commit (the commit
    // is in the operating system's hands when commitFrame returns); a power
    // cut may lose the last commits, yet never corrupts the file. No fsync
    // per frame, so no stall on slow phone flash. The default.
    kSurvivesProcessKill,
    // synchronous=FULL: each commit is also flushed to the device (an fsync
    // per frame that writes).
    kSurvivesPowerLoss,
  };

  // Opens the store at path, making the file and its folders when missing.
  // A file that is not a valid store is renamed aside (never overwritten) and
  // a fresh store made in its place; *notice then says so, prefixed
  // "STORE: ". Returns nullptr with the reason in *error when no store can be
  // opened. Either pointer may be null.
  static std::unique_ptr<SqliteStore> open(
      const std::string& path, std::string* error, std::string* notice = nullptr,
      Durability durability = Durability::kSurvivesProcessKill);

  // Commits the writes not yet committed: a store closed mid-frame keeps them.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Writes every change since the last commit in one transaction; does
  // nothing when there is none. On failure the changes stay recorded for the
  // next frame's commit, and lastError() says what went wrong.
  bool commitFrame();

  const std::string& lastError() const { return lastError_; }
  const std::string& path() const { return path_; }
  // Transactions written by commitFrame (diagnostics and tests).
  std::uint64_t commitCount() const { return commitCount_; }

 private:
  SqliteStore(std::string path, SqliteConnection db);

  bool prepare(std::string* error);
  bool loadRows(std::string* reason);
  bool writeChanges();

  std::string path_;
  SqliteConnection db_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement deleteOne_;
  SqliteStatement deleteAll_;
  std::string lastError_;
  std::uint64_t commitCount_ = 0;
};

}  // namespace ovr
