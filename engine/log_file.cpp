#include "engine/log_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ovr {

std::string LogFile::defaultPath(const char* xdgStateHome, const char* home) {
  // A relative folder is passed over, so the log never depends on the working directory.
  if (xdgStateHome && xdgStateHome[0] == '/') return (std::filesystem::path(xdgStateHome) / "overrun/overrun.log").string();
  if (home && home[0] == '/') return (std::filesystem::path(home) / ".local/state/overrun/overrun.log").string();
  return {};
}

std::string LogFile::defaultPath() {
#ifdef __EMSCRIPTEN__
  // The browser build has no user's state folder (and its node runner would
  // write into the host's /home/web_user): its log stays in memory.
  return {};
#else
  return defaultPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
#endif
}

LogFile::~LogFile() {
  if (!file_) return;
  writeRepeats();
  std::fclose(file_);
}

bool LogFile::open(std::string path, std::string& error, long rotateBytes) {
  if (file_) {
    writeRepeats();
    std::fclose(file_);
  }
  file_ = nullptr;
  hasLast_ = false;
  path_ = std::move(path);
  rotateBytes_ = rotateBytes;
  if (path_.empty()) {
    error = "no log folder: neither XDG_STATE_HOME nor HOME is an absolute path";
    return false;
  }
  std::error_code ec;
  const auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  file_ = std::fopen(path_.c_str(), "a");
  if (!file_) {
    error = path_ + ": cannot open the log file";
    return false;
  }
  size_ = std::ftell(file_);
  if (size_ >= rotateBytes_) rotate();
  return file_ != nullptr;
}

void LogFile::write(std::string_view line) {
  if (!file_) return;
  if (hasLast_ && line == last_) {
    ++repeats_;
    return;
  }
  writeRepeats();
  put(line);
  // Assigned into the capacity it has: a log line a frame allocates nothing once it has grown.
  last_.assign(line);
  hasLast_ = true;
}

void LogFile::writeRepeats() {
  if (repeats_ == 0) return;
  char count[64];
  const int n = std::snprintf(count, sizeof count, "(the line above %ld times in all)", repeats_ + 1);
  repeats_ = 0;
  put(std::string_view(count, static_cast<size_t>(n)));
}

void LogFile::put(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  size_ += static_cast<long>(line.size()) + 1;
  if (size_ >= rotateBytes_) rotate();
}

void LogFile::flush() {
  if (!file_) return;
  // What the count covers so far is written, so a file read now misses no line.
  writeRepeats();
  std::fflush(file_);
}

void LogFile::rotate() {
  std::fclose(file_);
  std::error_code ec;
  // The error code keeps a failed rename from throwing.
  std::filesystem::rename(path_, path_ + ".1", ec);
  file_ = std::fopen(path_.c_str(), "w");
  size_ = 0;
}

}  // namespace ovr
