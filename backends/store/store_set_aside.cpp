/*
 * Renames a file and its two companions to a shared numbered name, searching upward from 1 for a
 * number where all three names are unused.
 */
#include "backends/store/store_set_aside.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ovr {
namespace {

constexpr int kMaxAsideNumber = 10000;

bool exists(const std::string& path) {
  std::error_code ignored;
  // Does not follow links, so a dangling link still occupies its name. A status that cannot be
  // read also counts as existing, which makes the search skip that name.
  return std::filesystem::symlink_status(path, ignored).type() !=
         std::filesystem::file_type::not_found;
}

// A plain rename replaces its target; this one fails with EEXIST instead.
// Filesystems without RENAME_NOREPLACE get a check before the rename.
int renameNoReplace(const std::string& from, const std::string& to) {
#if defined(__GLIBC__)
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Only these two codes lead to the fallback; other errors, EEXIST among them, go back to the
  // caller.
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  if (exists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string setStoreFileAside(const std::string& path, std::string* error) {
  for (int n = 1; n <= kMaxAsideNumber; ++n) {
    const std::string aside = path + ".corrupt-" + std::to_string(n);
    if (exists(aside) || exists(aside + "-wal") || exists(aside + "-shm")) continue;
    if (const int code = renameNoReplace(path, aside); code != 0) {
      // Something took the name after the check above, so the next number is tried.
      if (code == EEXIST) continue;
      *error = "cannot rename " + path + " to " + aside + ": " + std::strerror(code);
      return {};
    }
    // The main file has moved by now, so an empty result from here on does not mean that path is
    // still in place.
    for (const char* companion : {"-wal", "-shm"}) {
      if (!exists(path + companion)) continue;
      if (const int code = renameNoReplace(path + companion, aside + companion); code != 0) {
        *error = "moved " + path + " to " + aside + " but cannot move its " + companion +
                 " file: " + std::strerror(code);
        return {};
      }
    }
    return aside;
  }
  *error = "no free name up to " + path + ".corrupt-" + std::to_string(kMaxAsideNumber);
  return {};
}

}  // namespace ovr
