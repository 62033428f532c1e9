#include "engine/hot_reload/file_watcher.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace ovr {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

FileWatcher::FileWatcher() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FileWatcher::~FileWatcher() {
  if (fd_ >= 0) close(fd_);
}

bool FileWatcher::watch(const std::filesystem::path& folder, std::string& error) {
  if (fd_ < 0) {
    error = "cannot watch files: " + std::string(std::strerror(errno));
    return false;
  }
  const int wd = inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
  if (wd < 0) {
    error = folder.string() + ": cannot watch the folder: " + std::strerror(errno);
    return false;
  }
  folders_.emplace_back(wd, folder);
  return true;
}

std::vector<std::filesystem::path> FileWatcher::changed() {
  std::vector<std::filesystem::path> out;
  if (fd_ < 0) return out;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) break;  // EAGAIN: nothing more for now
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      if (e->len == 0) continue;
      auto folder = std::find_if(folders_.begin(), folders_.end(), [&](const auto& f) { return f.first == e->wd; });
      if (folder == folders_.end()) continue;
      std::filesystem::path file = folder->second / e->name;
      if (std::find(out.begin(), out.end(), file) == out.end()) out.push_back(std::move(file));
    }
  }
  return out;
}

#else

FileWatcher::FileWatcher() = default;
FileWatcher::~FileWatcher() = default;

bool FileWatcher::watch(const std::filesystem::path& folder, std::string& error) {
  error = folder.string() + ": this build cannot watch files";
  return false;
}

std::vector<std::filesystem::path> FileWatcher::changed() { return {}; }

#endif

}  // namespace ovr
