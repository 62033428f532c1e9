// End-to-end: the on-screen controls through the headless runner.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::RunResult;

// Starts a separate run on the menu scene for each script, so a toggle flipped in one run is on
// again in the next.
RunResult overrun(const std::string& script) {
  return ovr::test::runOverrun({TEST_CONTENT_DIR, "--scene menu"}, script);
}

nlohmann::json stateOf(const RunResult& r) { return r.state(); }

bool toggleOn(const nlohmann::json& state) {
  for (const auto& e : state["ui"])
    if (e["kind"] == "toggle") return e["on"].get<bool>();
  // ADD_FAILURE marks the test failed but does not return, so a value is still needed; the false
  // below cannot make an EXPECT_FALSE caller pass.
  ADD_FAILURE() << "no toggle in " << state["ui"].dump();
  return false;
}

TEST(UiRunner, ExpectTextPassesForShownLabels) {
  RunResult r = overrun("wait 1\nexpect-text \"Main Menu\"\nexpect-text \"Sound On\"\nstate -\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(toggleOn(stateOf(r)));
}

TEST(UiRunner, ExpectTextFailsWithStatusThreeAndTheLine) {
  // "Main" is only part of the label "Main Menu", so it must fail like text that is not there at
  // all.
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

  // A wait between press and release puts them in different frames.
  RunResult byPointer = overrun("pointer 5 5\nwait 1\nkey down Mouse0\nwait 1\nkey up Mouse0\nwait 1\nstate -\n");
  ASSERT_EQ(byPointer.status, 0) << byPointer.out;
  EXPECT_FALSE(toggleOn(stateOf(byPointer)));
}

}  // namespace
