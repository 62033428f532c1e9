// End-to-end: the on-screen controls through the headless runner.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct RunResult {
  int status = -1;
  std::string out;
};

std::string testFile(const std::string& suffix) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return ::testing::TempDir() + "/ui_runner_" + name + suffix;
}

RunResult overrun(const std::string& script) {
  std::string scriptPath = testFile("_script.txt");
  std::ofstream(scriptPath) << script;
  std::remove(testFile("_store.db").c_str());
  std::string cmd = std::string(OVERRUN_EXE) + " --headless --scene menu --content " + TEST_CONTENT_DIR + " --store " +
                    testFile("_store.db") + " --script " + scriptPath + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

nlohmann::json stateOf(const RunResult& r) { return nlohmann::json::parse(r.out.substr(r.out.find('{'))); }

bool toggleOn(const nlohmann::json& state) {
  for (const auto& e : state["ui"])
    if (e["kind"] == "toggle") return e["on"].get<bool>();
  ADD_FAILURE() << "no toggle in " << state["ui"].dump();
  return false;
}

TEST(UiRunner, ExpectTextPassesForShownLabels) {
  RunResult r = overrun("wait 1\nexpect-text \"Main Menu\"\nexpect-text \"Sound On\"\nstate -\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(toggleOn(stateOf(r)));
}

TEST(UiRunner, ExpectTextFailsWithStatusThreeAndTheLine) {
  for (const char* missing : {"Secret", "Main"}) {
    RunResult r = overrun(std::string("wait 1\n# hidden or partial\nexpect-text ") + missing + "\nwait 1\n");
    EXPECT_EQ(r.status, 3) << r.out;
    EXPECT_NE(r.out.find("_script.txt:3: no active control shows '" + std::string(missing) + "'"), std::string::npos)
        << r.out;
  }
}

TEST(UiRunner, ClickByLabelAndByPointerFlipTheToggle) {
  RunResult byLabel = overrun("wait 1\nclick \"Sound On\"\nstate -\n");
  ASSERT_EQ(byLabel.status, 0) << byLabel.out;
  EXPECT_FALSE(toggleOn(stateOf(byLabel)));

  RunResult byPointer = overrun("pointer 5 5\nwait 1\nkey down Mouse0\nwait 1\nkey up Mouse0\nwait 1\nstate -\n");
  ASSERT_EQ(byPointer.status, 0) << byPointer.out;
  EXPECT_FALSE(toggleOn(stateOf(byPointer)));
}

}  // namespace
