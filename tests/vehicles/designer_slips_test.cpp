// Designer slips in the cars that the scene loader refuses before the first
// frame, with exit status 2 and the file, the object and the field at fault.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

struct SlipCase {
  const char* name;
  const char* scene;
  // Each text must occur somewhere in the run's output; their order is not checked.
  std::vector<std::string> says;
};
void PrintTo(const SlipCase& c, std::ostream* os) { *os << c.name; }

class DesignerSlip : public ::testing::TestWithParam<SlipCase> {};

// The script asks for one frame, so a scene that loaded would run it and exit normally. A run
// killed by a signal gives -1 from runCommand, so a crash cannot pass for the refusal's status 2.
TEST_P(DesignerSlip, StopsTheRunBeforeTheFirstFrameNamingFileObjectAndField) {
  RunResult r = runOverrun({VEHICLES_SLIPS_DIR, std::string("--scene ") + GetParam().scene + " --state -"}, "wait 1\n");
  EXPECT_EQ(r.status, 2) << r.out;
  for (const std::string& text : GetParam().says) EXPECT_NE(r.out.find(text), std::string::npos) << r.out;
  // The quotes are part of the search, so it matches the key in a printed state and not the bare
  // word in a message.
  EXPECT_EQ(r.out.find("\"frame\""), std::string::npos) << "no frame ran";
}

// A refused template is reported at both ends: the spawner's field that names it, and the field at
// fault in the template's own file.
INSTANTIATE_TEST_SUITE_P(
    Cars, DesignerSlip,
    ::testing::Values(
        SlipCase{"CarWithThreeWheels", "few_wheels",
                 {"few_wheels.json: Car: movecar: field 'wc': a car needs at least four wheels, it has 3"}},
        SlipCase{"PathWithoutWaypoints", "no_waypoints",
                 {"no_waypoints.json: Traffic/Car: CarEngine: field 'path': 'Route' has no waypoints below it"}},
        SlipCase{"PathNamingNoObject", "missing_path",
                 {"missing_path.json: Car: CarEngine: path: reference 'Rout' names no object"}},
        SlipCase{"TemplateWithTooFewWheelModels", "few_wheels_template",
                 {"few_wheels_template.json: Spawner: playerLevel: Player[0]: template 'three_wheeler' refused",
                  "three_wheeler.json: Trike: movecar: field 'wct': 2 wheel models for 4 wheels"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
