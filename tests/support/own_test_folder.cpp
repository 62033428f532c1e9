// Every test program works in a temporary folder of its own: made before any test runs,
// named in TEST_TMPDIR (testing::TempDir()) and TMPDIR (std::filesystem::temp_directory_path(),
// mkdtemp patterns, and every program a test starts), and removed when the program ends.
// ctest starts one program per test, so a fixed file name inside it ("store.db") is never
// shared by two tests running at once, nor by two checkouts testing on one machine.
// Compiled into every program that links GoogleTest (see the top-level CMakeLists.txt).
// OVERRUN_KEEP_TEST_FILES=1 keeps the folder to look at after a failure.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class OwnTestFolder {
 public:
  OwnTestFolder() {
    // A program started by a test (a death test's copy, a nested run) stays in its parent's folder.
    if (std::getenv("OVERRUN_TEST_FOLDER_PID") != nullptr) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/overrun-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror(("overrun tests: cannot make a folder like " + pattern).c_str());
      return;
    }
    path_ = pattern;
    setenv("TEST_TMPDIR", path_.c_str(), 1);
    setenv("TMPDIR", path_.c_str(), 1);
    setenv("OVERRUN_TEST_FOLDER_PID", std::to_string(getpid()).c_str(), 1);
  }
  ~OwnTestFolder() {
    if (path_.empty() || std::getenv("OVERRUN_KEEP_TEST_FILES") != nullptr) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  OwnTestFolder(const OwnTestFolder&) = delete;
  OwnTestFolder& operator=(const OwnTestFolder&) = delete;

 private:
  std::string path_;
};

const OwnTestFolder ownTestFolder;

}  // namespace
