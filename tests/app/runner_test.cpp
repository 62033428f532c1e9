// End-to-end: the overrun executable run headless with a script.
#include <gtest/gtest.h>
#include <string>

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::RunResult;

RunResult overrun(const std::string& args, const std::string& script, bool freshStore = true) {
  return ovr::test::runOverrun({TEST_CONTENT_DIR, args, freshStore}, script);
}

TEST(Runner, PrintsTheStateOfATrivialScene) {
  RunResult r = overrun("--state -", "store int LevelF3 3\nwait 5\nspawn bullet 0 0 0 90\nwait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto json = r.state();
  EXPECT_EQ(json["frame"], 6);
  EXPECT_EQ(json["scene"], "plain");
  EXPECT_EQ(json["store"]["LevelF3"], 3);
  EXPECT_EQ(json["tags"]["Bullet"], 1);
  EXPECT_EQ(json["tags"]["Player"], 1);
  EXPECT_NEAR(json["time"].template get<double>(), 0.1, 1e-6);
}

TEST(Runner, StoreSurvivesTheProcess) {
  ASSERT_EQ(overrun("", "store float CashF 600\nwait 1\n").status, 0);
  RunResult r = overrun("--state -", "wait 1\n", false);
  auto json = r.state();
  EXPECT_EQ(json["store"]["CashF"], 600.0);
}

struct BadLine {
  const char* name;
  const char* script;
  const char* message;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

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
