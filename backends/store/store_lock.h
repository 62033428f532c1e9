// One game process per store: an exclusive lock on "<store>.lock", held for
// the store's life and let go by the operating system however the process
// ends (even by kill -9), so a stale lock never outlives its holder.
#pragma once

#include <optional>
#include <string>

namespace ovr {

class StoreLock {
 public:
  // kUnwritable: the lock file cannot be made (a read-only folder or medium, no such
  // folder, a full disk); kError: anything else.
  enum class Failure { kNone, kInUse, kUnwritable, kError };

  // Takes the lock of the store at storePath, waiting up to waitMs for a
  // holder to let go. On failure returns nothing and says why in *failure
  // and *error.
  static std::optional<StoreLock> acquire(const std::string& storePath, int waitMs,
                                          Failure* failure, std::string* error);

  StoreLock(StoreLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  int fd_;
};

// True when a process other than this one holds any SQLite lock on the file
// or on its "-shm" companion: a file in someone's hands is never set aside.
bool lockedByAnotherProcess(const std::string& path);

}  // namespace ovr
