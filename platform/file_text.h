// Reads a whole file into a string in large blocks. Copying a file through its
// stream buffer (`text << in.rdbuf()`) moves it a character at a time through the
// stream's virtual calls, which the browser build runs several times slower than
// native code: the scenes' 0.8 MB files took a tenth of a second each to read there.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace ovr {

// The file's bytes, or nothing when it cannot be opened or a read fails.
inline std::optional<std::string> readFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  // The whole file in one read where its size is known (a level's scene is most of a
  // megabyte), one byte over so that the read meets the end.
  std::error_code unknownSize;
  const std::uintmax_t size = std::filesystem::file_size(file, unknownSize);
  const std::size_t block = unknownSize ? std::size_t{1} << 16 : static_cast<std::size_t>(size) + 1;
  for (;;) {
    const std::size_t had = text.size();
    text.resize(had + block);
    in.read(text.data() + had, static_cast<std::streamsize>(block));
    text.resize(had + static_cast<std::size_t>(in.gcount()));
    if (in.eof()) break;
    if (!in) return std::nullopt;
  }
  return text;
}

}  // namespace ovr
