// The input settings file: the shipped mapping and the one compiled in, files
// that are refused naming the file, the axis and the field, and runs that play
// with a remapped key or refuse a broken file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/debug_log.h"
#include "engine/input_config.h"
#include "engine/input_state.h"
#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

// The desktop mapping written out here: the shipped file and the copy compiled
// into the build must both play it.
struct MappingSource {
  const char* name;
  // When false, the InputState is left as constructed, which is how the compiled-in mapping gets
  // tested.
  bool fromFile;
};
void PrintTo(const MappingSource& c, std::ostream* os) { *os << c.name; }

class ShippedMapping : public ::testing::TestWithParam<MappingSource> {};

// Keys stay held from step to step and nothing is reset, so the order of the steps matters: later
// expectations build on keys and mouse movement set earlier.
TEST_P(ShippedMapping, PlaysTheDesktopKeysMouseAndController) {
  InputState in;
  if (GetParam().fromFile) in.configure(loadInputConfig(INPUT_CONFIG_FILE));
  in.setKey(Key::Left, true);
  EXPECT_EQ(in.axis("Horizontal"), -1);
  in.setKey(Key::D, true);
  // Left still gives -1 and D adds +1, so the sum is 0.
  EXPECT_EQ(in.axis("Horizontal"), 0);  // both ways at once cancel
  in.setKey(Key::W, true);
  EXPECT_EQ(in.axis("Vertical"), 1);
  in.setKey(Key::Mouse0, true);
  EXPECT_TRUE(in.button("Fire1"));
  EXPECT_FALSE(in.button("Fire2"));
  in.moveMouse({20, -10});
  // The mapping scales mouse movement by a tenth: 20 becomes 2 and -10 becomes -1.
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 2);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -1);
  for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "RightHorizontal", "RightVertical", "Fire1",
                           "Fire2", "Fire3"})
    EXPECT_TRUE(in.hasAxis(name)) << name;
  // An axis that is not mapped reads as 0 instead of raising an error, so a caller that needs to
  // tell the two apart must ask hasAxis.
  EXPECT_FALSE(in.hasAxis("Yaw"));
  EXPECT_EQ(in.axis("Yaw"), 0);
  in.setKey(Key::L, true);
  in.setKey(Key::K, true);
  in.setKey(Key::LeftShift, true);
  EXPECT_EQ(in.axis("RightHorizontal"), 1);
  EXPECT_EQ(in.axis("RightVertical"), -1);
  EXPECT_TRUE(in.button("Fire3"));
  // The mouse movement of 20 made above still counts here. The two readings are not added, which
  // would give 2.5.
  in.setStick(ControllerStick::RightX, 0.5f);
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 2) << "the mouse's 2 beats the stick's 0.5";
  // Controller buttons act by standing in for keys, so an axis or script that listens to the key
  // hears the button too. DPadUp is listed to show that a button without a key gives Key::None.
  const std::pair<ControllerButton, Key> buttons[] = {
      {ControllerButton::A, Key::Space},          {ControllerButton::B, Key::LeftControl},
      {ControllerButton::X, Key::R},              {ControllerButton::Y, Key::E},
      {ControllerButton::RightShoulder, Key::Mouse0}, {ControllerButton::LeftShoulder, Key::Mouse1},
      {ControllerButton::Start, Key::Return},     {ControllerButton::DPadUp, Key::None}};
  for (const auto& [button, key] : buttons)
    EXPECT_EQ(in.controllerButtonKey(button), key) << static_cast<int>(button);
}

INSTANTIATE_TEST_SUITE_P(Sources, ShippedMapping,
                         ::testing::Values(MappingSource{"BuiltIn", false}, MappingSource{"ShippedFile", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The stick takes over from the keys only once it leaves the dead zone, so a stick that rests
// slightly off centre cannot disturb keyboard play.
TEST(InputConfig, AStickInsideItsDeadZoneLeavesTheKeysInCharge) {
  InputState in;
  in.setKey(Key::A, true);
  in.setStick(ControllerStick::LeftX, 0.1f);  // inside the shipped 0.15
  EXPECT_EQ(in.axis("Horizontal"), -1);
  in.setKey(Key::A, false);
  // With the key up, the stick's 0.1 is still there but reads as a full 0, not as a small drift.
  EXPECT_EQ(in.axis("Horizontal"), 0);
  in.setStick(ControllerStick::LeftX, 0.6f);
  // Outside the dead zone the reading passes through unscaled. Stretching the range from 0.15 to 1
  // would give about 0.53 instead of 0.6.
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.6f);
  in.setStick(ControllerStick::LeftY, -0.5f);  // pulled down
  EXPECT_FLOAT_EQ(in.axis("Vertical"), -0.5f);
  EXPECT_EQ(in.axis("RightHorizontal"), 0);  // on no stick
}

// The same broken file is met in two ways. As the shipped file it costs one log line and the game
// plays on; as a file the user named it throws, because silently playing another mapping would
// hide the mistake.
TEST(InputConfig, ABrokenShippedFileWritesOneLineAndPlaysTheBuiltInMapping) {
  std::string file = testFile("input.json");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is read.
  std::ofstream(file) << R"({"axes": {"Horizontal": {"source": "wheel"}}})";
  MemoryLog log(false);
  InputConfig config = inputConfigForRun("", log, file);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "input: " + file +
                                ": axes.Horizontal.source: unknown source 'wheel' (keys, mouseX, mouseY); using the "
                                "mapping built into the game");
  // Only the number of axes is compared, which is enough to tell the built-in mapping from the
  // single axis in the file.
  EXPECT_EQ(config.axes.size(), shippedInputConfig().axes.size());
  EXPECT_THROW(inputConfigForRun(file, log), InputConfigError);  // named on purpose: refused
}

struct FileCase {
  const char* name;
  std::string text;
  // Written without the file name, which the test puts in front before comparing.
  std::string error;  // empty: accepted
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class InputFiles : public ::testing::TestWithParam<FileCase> {};

// One body serves both outcomes. A row with an empty error must parse and then pass the axis
// checks, so it has to map Horizontal to Q and to RightX at sensitivity 2, leave Vertical out, and
// give Yaw a mouse sensitivity of 0.5 if it has one. A refused row is compared with the whole
// message.
TEST_P(InputFiles, AreReadOrRefusedNamingTheFileAxisAndField) {
  const FileCase& c = GetParam();
  try {
    InputConfig config = parseInputConfig(c.text, "deploy/input.json");
    // Reached only when parsing did not throw, so a row that expects an error fails here.
    EXPECT_TRUE(c.error.empty()) << "accepted";
    InputState in;
    in.configure(config);
    EXPECT_TRUE(in.hasAxis("Horizontal"));
    EXPECT_FALSE(in.hasAxis("Vertical"));  // only what the file maps
    in.setKey(Key::Q, true);
    in.setStick(ControllerStick::RightX, 1);
    // Q gives 1 and the stick gives 1 times 2. The larger reading is taken, not the sum of 3.
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), 2);  // the stick's reading times its sensitivity beats the key's 1
    EXPECT_EQ(in.hasAxis("Yaw"), config.axis("Yaw") != nullptr);
    if (config.axis("Yaw")) {
      in.moveMouse({10, 0});
      // 10 units of movement times the sensitivity of 0.5.
      EXPECT_FLOAT_EQ(in.axis("Yaw"), 5);
    } else {
      EXPECT_EQ(in.axis("Yaw"), 0);
    }
  } catch (const InputConfigError& e) {
    // If a row that should be accepted throws, the message is compared with the word "accepted",
    // so the failure prints the unexpected error.
    EXPECT_EQ(std::string(e.what()), c.error.empty() ? "accepted" : "deploy/input.json: " + c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputFiles,
    ::testing::Values(
        FileCase{"Valid",
                 R"({"axes": {"Horizontal": {"positive": "Q", "negative": "e", "stick": "RightX", "stickSensitivity": 2},
                              "Yaw": {"source": "mouseX", "sensitivity": 0.5}}})",
                 ""},
        FileCase{"YawLeftOut", R"({"axes": {"Horizontal": {"positive": "Q", "stick": "RightX", "stickSensitivity": 2}}})",
                 ""},
        FileCase{"UnknownKeyName", R"({"axes": {"Horizontal": {"positive": "Qq"}}})",
                 "axes.Horizontal.positive: unknown key 'Qq'"},
        FileCase{"UnknownSource", R"({"axes": {"Yaw": {"source": "wheel"}}})",
                 "axes.Yaw.source: unknown source 'wheel' (keys, mouseX, mouseY)"},
        FileCase{"UnknownStick", R"({"axes": {"Yaw": {"stick": "LeftZ"}}})", "axes.Yaw.stick: unknown stick \"LeftZ\""},
        FileCase{"UnknownField", R"({"axes": {"Fire1": {"positiv": "Q"}}})", "axes.Fire1.positiv: unknown field"},
        FileCase{"DeadZoneOutOfRange", R"({"axes": {"Vertical": {"deadZone": 1.5}}})",
                 "axes.Vertical.deadZone: needs a number from 0 up to 1"},
        FileCase{"SensitivityNotANumber", R"({"axes": {"Vertical": {"sensitivity": "high"}}})",
                 "axes.Vertical.sensitivity: needs a number"},
        FileCase{"UnknownButton", R"({"axes": {}, "controllerButtons": {"Z": "Space"}})",
                 "controllerButtons.Z: unknown button"},
        FileCase{"BrokenJson", R"({"axes": {"Horizontal": )",
                 "not valid JSON: parse error at line 1, column 25: syntax error while parsing value - unexpected end "
                 "of input; expected '[', '{', or a literal"},
        FileCase{"MouseSensitivityPast32Bits", R"({"axes": {"Mouse X": {"source": "mouseX", "sensitivity": -2147483649}}})",
                 "axes.Mouse X.sensitivity: needs a number from -100 to 100 but 0 (below 0 inverts the axis), not -2147483649"},
        FileCase{"SensitivityOfNothing", R"({"axes": {"Vertical": {"sensitivity": 0}}})",
                 "axes.Vertical.sensitivity: needs a number from -100 to 100 but 0 (below 0 inverts the axis), not 0"},
        FileCase{"StickSensitivityTooHigh", R"({"axes": {"Vertical": {"stickSensitivity": 100.5}}})",
                 "axes.Vertical.stickSensitivity: needs a number from -100 to 100 but 0 (below 0 inverts the axis), not 100.5"},
        FileCase{"DuplicateAxis", R"({"axes": {"Vertical": {"sensitivity": 1}, "Vertical": {"sensitivity": 2}}})",
                 "not valid JSON: the key 'Vertical' appears twice in one object: which one is meant cannot be told"},
        FileCase{"SensitivityBeyondFloat", R"({"axes": {"Vertical": {"sensitivity": 1e39}}})",
                 "axes.Vertical.sensitivity: needs a number within float range"},
        FileCase{"NestedBeyondBounds", std::string(R"({"axes": {"Yaw": {"stick": )") + std::string(50000, '[') +
                                           std::string(50000, ']') + "}}}",
                 "not valid JSON: nesting deeper than 100 levels (line 1)"},
        FileCase{"NoAxes", R"({"controllerButtons": {}})", "axes: needs an object of axes by name"}),
    [](const auto& p) { return std::string(p.param.name); });

// The remapped key steers the car through "Horizontal"; with the shipped mapping the same key does nothing.
double yawAfterDriving(const std::string& args) {
  // Both runs hold W and Q for 120 frames and then write the state. Only the arguments differ, so
  // a difference in yaw comes from the mapping.
  RunResult r = runOverrun({INPUT_CONTENT_DIR, "--state-objects Car " + args},
                           "key down W\nkey down Q\nwait 120\nstate -\n");
  EXPECT_EQ(r.status, 0) << r.out;
  nlohmann::json state = r.state();
  // NAN fails both the greater-than and the near comparison, so a run that yields no car cannot
  // pass by accident.
  if (!state.contains("objects") || state["objects"].empty()) return NAN;
  double yaw = state["objects"][0]["rotation"][1].get<double>();
  // Angles above 180 are folded to negative ones. A drift of one degree to the left reads as 359
  // and becomes -1, which the tolerance around 0 can accept.
  return yaw > 180 ? yaw - 360 : yaw;
}

TEST(InputConfigRun, ARemappedKeyDrivesHorizontal) {
  std::string file = testFile("input.json");
  // A file replaces the whole mapping instead of adding to it. Vertical is therefore listed too,
  // or the W held by the script would reach no axis.
  std::ofstream(file) << R"({"axes": {"Horizontal": {"positive": "Q"}, "Vertical": {"positive": "W"}}})";
  EXPECT_GT(yawAfterDriving("--input-config " + file), 20);
  EXPECT_NEAR(yawAfterDriving(""), 0, 2);
}

// Unlike a broken shipped file, a named file that is invalid or cannot be opened ends the run with
// status 2.
TEST(InputConfigRun, ABrokenNamedFileStopsTheRunNamingIt) {
  std::string file = testFile("input.json");
  std::ofstream(file) << R"({"axes": {"Horizontal": {"positive": "Nope"}}})";
  RunResult r = runOverrun({INPUT_CONTENT_DIR, "--input-config " + file}, "wait 1\n");
  EXPECT_EQ(r.status, 2);
  // The output is searched, not compared whole, so other lines around the message do not matter.
  EXPECT_NE(r.out.find("--input-config: " + file + ": axes.Horizontal.positive: unknown key 'Nope'"), std::string::npos)
      << r.out;
  RunResult missing = runOverrun({INPUT_CONTENT_DIR, "--input-config /nonexistent/input.json"}, "wait 1\n");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.out.find("/nonexistent/input.json: cannot open the input settings"), std::string::npos)
      << missing.out;
}

}  // namespace
}  // namespace ovr::test
