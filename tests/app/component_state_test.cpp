// The runner's state of chosen component classes: what the game's components
// and the engine components they drive hold, read by tests and QA.
#include <gtest/gtest.h>
#include <string>

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::readState;
using ovr::test::RunResult;
using ovr::test::runOverrun;
using ovr::test::testFile;
using nlohmann::json;

// Returns a reference into `state`, so the caller must keep that object alive; a temporary would
// leave it dangling. The size check does not stop the test, but with an empty list or an unlisted
// class `at` throws.
const json& onlyComponent(const json& state, const std::string& cls) {
  const json& list = state.at("components").at(cls);
  EXPECT_EQ(list.size(), 1u) << list.dump();
  return list.at(0);
}

TEST(ComponentState, TheMountedGunShowsItsFloatBoolListAndReferenceFields) {
  // The gun is held firing for 60 frames after 30 frames of settling, which makes the expected
  // heat easy to work out.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 1 --state - --state-components FierGan"},
                           "wait 30\npress Fire\nwait 60\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json state = r.state();
  const json& gun = onlyComponent(state, "FierGan");
  EXPECT_NE(gun["path"].get<std::string>().find("/"), std::string::npos) << "a path from the scene's root";
  EXPECT_EQ(gun["position"].size(), 3u);
  EXPECT_EQ(gun["rotation"].size(), 3u);
  const json& f = gun["fields"];
  // 60 frames at 15 per second give 15, or 0.25 a frame, so the tolerance of 0.5 allows for two
  // frames more or less.
  EXPECT_NEAR(f["floatSliderGunFier"].get<float>(), 15, 0.5) << "a second of heat at 15 per second";
  EXPECT_TRUE(f["fiercliack"].is_boolean());
  ASSERT_TRUE(f["RecastSpanw"].is_array());
  // Asserted before the loop, which would pass without checking anything if the list were empty.
  ASSERT_EQ(f["RecastSpanw"].size(), 2u);
  for (const json& muzzle : f["RecastSpanw"]) EXPECT_TRUE(muzzle.is_string()) << muzzle;
  EXPECT_TRUE(f["Bullet"].is_string()) << "the bullet template, by path";
  // The reference may be unset in the scene, so null is accepted as well as a path.
  EXPECT_TRUE(f["SmokHotgun"].is_null() || f["SmokHotgun"].is_string());
  EXPECT_TRUE(f["Key"].is_string()) << "keys by name";
}

TEST(ComponentState, ADrivenWheelChangesBetweenTwoStateLines) {
  std::string first = testFile("_first.json"), second = testFile("_second.json");
  // The states are taken 20 and 60 frames after the axis is pushed, so the wheels have 40 frames
  // between them to gain speed. The last state follows a state-components line without names,
  // which clears the choice.
  RunResult r = runOverrun({TEST_CONTENT_DIR, "--scene drive"},
                           "wait 30\n"
                           "state-components WheelCollider Rigidbody\n"
                           "axis Vertical 1\nwait 20\nstate " + first + "\n"
                           "wait 40\nstate " + second + "\n"
                           "state-components\nstate " + testFile("_none.json") + "\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json a = readState(first), b = readState(second);
  ASSERT_EQ(a["components"]["WheelCollider"].size(), 4u) << "every wheel, in the order they came alive";
  EXPECT_EQ(a["components"]["WheelCollider"][0]["path"], "Car/FrontLeft");
  EXPECT_EQ(a["components"]["WheelCollider"][3]["path"], "Car/RearRight");
  // The same index means the same wheel in both states, because the list keeps the order in which
  // the components came alive.
  for (size_t i = 0; i < 4; ++i) {
    const json& wa = a["components"]["WheelCollider"][i]["fields"];
    const json& wb = b["components"]["WheelCollider"][i]["fields"];
    EXPECT_GT(wa["motorTorque"].get<float>(), 0) << i;
    EXPECT_EQ(wa["isGrounded"], true) << i;
    EXPECT_FLOAT_EQ(wa["radius"].get<float>(), 0.4f);
    EXPECT_GT(wb["rpm"].get<float>(), wa["rpm"].get<float>()) << "the wheel " << i << " spins up";
  }
  const json& body = b["components"]["Rigidbody"][0]["fields"];
  EXPECT_FLOAT_EQ(body["mass"].get<float>(), 1200);
  EXPECT_EQ(body["isKinematic"], false);
  // Index 2 is the z component, the car's forward direction here.
  EXPECT_GT(body["velocity"][2].get<float>(), 1) << "rolling forward";
  EXPECT_FALSE(readState(testFile("_none.json")).contains("components")) << "an empty line ends the listing";
}

TEST(ComponentState, AnimationParametersAndUiReadingsByName) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 1 --state - --state-components HumanoidRig Image"},
                           "wait-seconds 8\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json s = r.state();
  ASSERT_FALSE(s["components"]["HumanoidRig"].empty());
  for (const json& pose : s["components"]["HumanoidRig"]) {
    // The level's other rigs are the ambush's soldiers, who carry no attack parameter.
    if (pose["path"].get<std::string>().find("/Ambush/") != std::string::npos) continue;
    EXPECT_TRUE(pose["fields"]["ZombeiAttack"].is_boolean()) << "a zombie's attack parameter, as a bool: " << pose;
    EXPECT_TRUE(pose["fields"]["stepsPerSecond"].is_number());
  }
  ASSERT_FALSE(s["components"]["Image"].empty());
  const json& image = s["components"]["Image"][0]["fields"];
  EXPECT_TRUE(image["fill"].is_number());
  EXPECT_EQ(image["color"].size(), 4u);
}

TEST(ComponentState, AnUnknownClassStopsTheRun) {
  // The unknown name stands after a known one, so each name in the list has to be checked. It is
  // on the second line of the script, hence the ":2:" in the message.
  RunResult line = runOverrun({TEST_CONTENT_DIR, ""}, "wait 1\nstate-components WheelCollider Movecar\n");
  EXPECT_EQ(line.status, 2) << line.out;
  EXPECT_NE(line.out.find("_script.txt:2: no component class 'Movecar'"), std::string::npos) << line.out;
  // The same mistake on the command line ends with the same status, but the message names the
  // option, as there is no script line to point to.
  RunResult option = runOverrun({TEST_CONTENT_DIR, "--state-components Rigidbody Movecar"}, "wait 1\n");
  EXPECT_EQ(option.status, 2) << option.out;
  EXPECT_NE(option.out.find("overrun: --state-components: no component class 'Movecar'"), std::string::npos)
      << option.out;
}

}  // namespace
