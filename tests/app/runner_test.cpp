// End-to-end: the overrun executable run headless with a script.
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

// Each test has its own files, so tests can run in parallel.
std::string testFile(const std::string& suffix) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return ::testing::TempDir() + "/runner_" + name + suffix;
}

RunResult overrun(const std::string& args, const std::string& script) {
  std::string scriptPath = testFile("_script.txt");
  std::ofstream(scriptPath) << script;
  std::string cmd = std::string(OVERRUN_EXE) + " --headless --content " + TEST_CONTENT_DIR + " --store " + testFile("_store.db") +
                    " --script " + scriptPath + " " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(Runner, PrintsTheStateOfATrivialScene) {
  std::remove(testFile("_store.db").c_str());
  RunResult r = overrun("--state -", "store int LevelF3 3\nwait 5\nspawn bullet 0 0 0 90\nwait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto json = nlohmann::json::parse(r.out.substr(r.out.find('{')));
  EXPECT_EQ(json["frame"], 6);
  EXPECT_EQ(json["scene"], "plain");
  EXPECT_EQ(json["store"]["LevelF3"], 3);
  EXPECT_EQ(json["tags"]["Bullet"], 1);
  EXPECT_EQ(json["tags"]["Player"], 1);
  EXPECT_NEAR(json["time"].template get<double>(), 0.1, 1e-6);
}

TEST(Runner, StoreSurvivesTheProcess) {
  std::remove(testFile("_store.db").c_str());
  ASSERT_EQ(overrun("", "store float CashF 600\nwait 1\n").status, 0);
  RunResult r = overrun("--state -", "wait 1\n");
  auto json = nlohmann::json::parse(r.out.substr(r.out.find('{')));
  EXPECT_EQ(json["store"]["CashF"], 600.0);
}

struct BadLine {
  const char* name;
  const char* script;
  const char* message;
};

class RunnerErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(RunnerErrors, StopWithStatusTwoAndTheLineNumber) {
  RunResult r = overrun("", GetParam().script);
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerErrors,
    ::testing::Values(BadLine{"UnknownCommand", "wait 1\n# note\njump 3\n", "_script.txt:3: unknown command 'jump'"},
                      BadLine{"NotANumber", "wait many\n", ":1: 'many' is not an integer"},
                      BadLine{"UnknownClass", "call Nope.fire\n", ":1: no component class 'Nope'"},
                      BadLine{"UnknownGlobal", "set Cash.Cashf 1\n", ":1: no global 'Cash.Cashf'"},
                      BadLine{"UnknownTemplate", "spawn zombie 0 0 0\n", ":1: no template 'zombie'"},
                      BadLine{"UnknownControl", "click Play\n", ":1: no active on-screen control reads 'Play'"},
                      BadLine{"UnknownScene", "load Garage\n", ":1: no scene 'Garage'"},
                      BadLine{"BadKey", "key tap Banana\n", ":1: unknown key 'Banana'"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
