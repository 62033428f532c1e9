// The debug log's file: lines appended to $XDG_STATE_HOME/overrun/overrun.log
// (else ~/.local/state/overrun/overrun.log), set aside as overrun.log.1 when it
// passes its size, so a long session keeps the newest few megabytes.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace ovr {

class LogFile {
 public:
  static constexpr long kRotateBytes = 4L << 20;

  // The default place from the environment's folders; empty when neither is
  // absolute, and in the browser build.
  static std::string defaultPath(const char* xdgStateHome, const char* home);
  static std::string defaultPath();

  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Creates the folder if needed; false (with the reason in `error`) when the file cannot be opened.
  bool open(std::string path, std::string& error, long rotateBytes = kRotateBytes);
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  // Buffered: a line costs no system call; the buffer reaches the file when full, at a rotation and at the end.
  // A line that repeats the one before it (a state logged every frame) is written once;
  // when another line comes, or the file closes, one more line gives its count.
  void write(std::string_view line);
  void flush();

 private:
  void rotate();
  void put(std::string_view line);
  void writeRepeats();

  std::FILE* file_ = nullptr;
  std::string path_;
  long size_ = 0;
  long rotateBytes_ = kRotateBytes;
  std::string last_ = std::string(kLineRoom, ' ');  // its room taken at the start, emptied on first use
  static constexpr size_t kLineRoom = 256;
  long repeats_ = 0;  // times last_ came again since it was written
  bool hasLast_ = false;
};

}  // namespace ovr
