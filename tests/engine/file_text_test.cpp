// Whole files read in blocks: every byte in its place across the blocks' seams, and
// nothing returned for a file that cannot be read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/file_text.h"
#include "tests/support/test_folder.h"

namespace ovr {
namespace {

std::string write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Sizes around the 64 KiB block: none, one byte, one short of a block, a block, one past, and
// several blocks with a tail. The bytes run through every value, NUL and CR LF included.
TEST(FileText, ReadsEveryByteOfFilesAroundTheBlockSize) {
  const std::string dir = test::freshTestFolder();
  for (std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 200000u}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    const auto text = readFileText(write(dir + "/f" + std::to_string(size), bytes));
    ASSERT_TRUE(text.has_value()) << size;
    EXPECT_EQ(text->size(), size);
    EXPECT_TRUE(*text == bytes) << "the file of " << size << " bytes reads back changed";
  }
}

TEST(FileText, AMissingFileOrAFolderReadsAsNothing) {
  const std::string dir = test::freshTestFolder();
  EXPECT_FALSE(readFileText(dir + "/absent.json").has_value());
  EXPECT_FALSE(readFileText(dir).has_value());
}

}  // namespace
}  // namespace ovr
