// Runs the overrun executable headless with a script, for end-to-end tests.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ovr::test {

struct RunResult {
  int status = -1;
  std::string out;  // standard output and standard error together
  // The state JSON the run printed (the first '{' onwards).
  nlohmann::json state() const;
};

// A file of this test's own, so tests can run in parallel.
std::string testFile(const std::string& suffix);

struct RunOptions {
  std::string content;      // the content folder
  std::string args;         // further options
  bool freshStore = true;   // start from an empty store
};

RunResult runOverrun(const RunOptions& options, const std::string& script);
// Runs a shell command; `out` holds its standard output and standard error together.
RunResult runCommand(const std::string& command);

// A state the script wrote with `state FILE`.
nlohmann::json readState(const std::string& file);

}  // namespace ovr::test
