#include "backends/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace ovr {
namespace {

// Closing a descriptor drops all of this process's fcntl locks on that file, so call this only
// while no SQLite connection here has it open.
bool fileHasForeignLock(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // F_GETLK leaves out this process's own locks, so the store's connection
  // never counts as another holder.
  struct flock query {};
  // Asking about a write lock finds readers as well as writers, since either would conflict with
  // it.
  query.l_type = F_WRLCK;
  query.l_whence = SEEK_SET;
  query.l_start = 0;
  // A length of 0 covers everything from the start to the end of the file, however far it grows.
  query.l_len = 0;
  const bool locked = fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
  ::close(fd);
  return locked;
}

}  // namespace

std::optional<StoreLock> StoreLock::acquire(const std::string& storePath, int waitMs,
                                            Failure* failure, std::string* error) {
  const std::string path = storePath + ".lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int code = errno;
    const bool unwritable = code == EACCES || code == EPERM || code == EROFS || code == ENOSPC ||
                            code == EDQUOT || code == ENOTDIR || code == ENOENT;
    *failure = unwritable ? Failure::kUnwritable : Failure::kError;
    *error = "cannot open " + path + ": " + std::strerror(code);
    return std::nullopt;
  }
  // Polled rather than blocking, so the wait is bounded.
  constexpr auto kPoll = std::chrono::milliseconds(20);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return StoreLock(fd);
    const int code = errno;
    if (code != EWOULDBLOCK && code != EINTR) {
      ::close(fd);
      *failure = Failure::kError;
      *error = "cannot lock " + path + ": " + std::strerror(code);
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPoll);
  }
  ::close(fd);
  *failure = Failure::kInUse;
  *error = storePath + " is in use by another process";
  return std::nullopt;
}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    // Lets go of the lock held so far. Setting the other side to -1 then keeps two objects from
    // closing one descriptor.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool lockedByAnotherProcess(const std::string& path) {
  // In WAL mode SQLite keeps its reader and writer locks on "-shm", so the main file alone would
  // not show them all.
  return fileHasForeignLock(path) || fileHasForeignLock(path + "-shm");
}

}  // namespace ovr
