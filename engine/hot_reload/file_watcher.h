// Files that changed in watched folders, from Linux inotify: a file written and
// closed, or moved in (as a tool that writes a copy and renames it does). The
// descriptor never blocks, so a frame asks once and goes on. Where inotify is
// missing (the browser build) nothing can be watched and watch() says so.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ovr {

class FileWatcher {
 public:
  FileWatcher();
  ~FileWatcher();
  FileWatcher(const FileWatcher&) = delete;
  FileWatcher& operator=(const FileWatcher&) = delete;

  // Watches the files of `folder` (not its subfolders); false with `error` naming it.
  bool watch(const std::filesystem::path& folder, std::string& error);
  // The files that changed since the last call, each once, in the order first seen.
  std::vector<std::filesystem::path> changed();

 private:
  [[maybe_unused]] int fd_ = -1;  // unused where files cannot be watched
  std::vector<std::pair<int, std::filesystem::path>> folders_;  // watch descriptor -> folder
};

}  // namespace ovr
