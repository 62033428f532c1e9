// A scene whose numbers make no sense, whose keys repeat or whose names lead
// nowhere is refused at load with exit status 2, naming the file, the object,
// the component and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::RunResult;

struct Hostile {
  const char* name;
  std::string object;   // one object of the scene, as JSON
  std::string message;  // after "FILE: "
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

class HostileFields : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFields, AreRefusedNamingTheFileObjectComponentAndField) {
  const Hostile& c = GetParam();
  const std::string dir = ovr::test::testFile("_content");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/templates");
  std::ofstream(dir + "/index.json") << R"({"first": "bad", "scenes": ["bad"]})";
  std::ofstream(dir + "/bad.json") << R"({"objects": [{"name": "Ground"}, )" + c.object + "]}";
  RunResult r = ovr::test::runOverrun({dir, ""}, "wait 1\n");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find(dir + "/bad.json: " + c.message), std::string::npos) << r.out;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, HostileFields,
    ::testing::Values(
        Hostile{"NegativeBoxSize", R"({"name": "Crate", "components": {"BoxCollider": {"size": [1, -2, 1]}}})",
                "Crate: BoxCollider: size: [1, -2, 1] is out of range: it must be above 0"},
        Hostile{"ZeroRadius", R"({"name": "Ball", "components": {"SphereCollider": {"radius": 0}}})",
                "Ball: SphereCollider: radius: 0 is out of range: it must be above 0"},
        Hostile{"ZeroMassOnADynamicBody", R"({"name": "Crate", "components": {"Rigidbody": {"mass": 0}}})",
                "Crate: Rigidbody: mass: 0 is out of range for a body that is not kinematic"},
        Hostile{"NegativeMass", R"({"name": "Crate", "components": {"Rigidbody": {"mass": -1, "isKinematic": true}}})",
                "Crate: Rigidbody: mass: -1 is out of range: it must be at least 0"},
        Hostile{"ZeroScale", R"({"name": "Flat", "transform": {"scale": [1, 0, 1]}})",
                "Flat: transform: scale [1, 0, 1] is out of range: each part must be any number but 0"},
        Hostile{"ColourPastFull", R"({"name": "Box", "components": {"MeshRenderer": {"color": [1.5, 0, 0, 1]}}})",
                "Box: MeshRenderer: color: [1.5, 0, 0, 1] is out of range: it must be 0 to 1"},
        Hostile{"NegativeLight", R"({"name": "Lamp", "components": {"Light": {"intensity": -1}}})",
                "Lamp: Light: intensity: -1 is out of range: it must be at least 0"},
        Hostile{"NegativeLightRange", R"({"name": "Lamp", "components": {"Light": {"range": -5}}})",
                "Lamp: Light: range: -5 is out of range: it must be at least 0"},
        Hostile{"NegativeFont", R"({"name": "Label", "components": {"Text": {"fontSize": -10}}})",
                "Label: Text: fontSize: -10 is out of range: it must be 4 to 512"},
        Hostile{"FontOfNoSize", R"({"name": "Label", "components": {"Text": {"fontSize": 0}}})",
                "Label: Text: fontSize: 0 is out of range: it must be 4 to 512"},
        Hostile{"HugeFont", R"({"name": "Label", "components": {"Text": {"fontSize": 100000}}})",
                "Label: Text: fontSize: 100000 is out of range: it must be 4 to 512"},
        Hostile{"UnknownFace", R"({"name": "Label", "components": {"Text": {"text": "Go", "font": "serif"}}})",
                "Label: Text: font: unknown face 'serif' (ui or display)"},
        Hostile{"LoudVolume", R"({"name": "Radio", "components": {"AudioSource": {"volume": 50}}})",
                "Radio: AudioSource: volume: 50 is out of range: it must be 0 to 1"},
        Hostile{"UnknownMesh", R"({"name": "Box", "components": {"MeshRenderer": {"mesh": "teapot"}}})",
                "Box: MeshRenderer: mesh: unknown mesh 'teapot'"},
        Hostile{"UnknownParticles", R"({"name": "Fx", "components": {"ParticleEffect": {"preset": "confetti"}}})",
                "Fx: ParticleEffect: preset: unknown preset 'confetti'"},
        Hostile{"UnknownTemplate", R"({"name": "Copy", "template": "nothing_here"})",
                "Copy: unknown template 'nothing_here'"},
        Hostile{"DuplicateKey", R"({"name": "Crate", "components": {"Rigidbody": {"mass": 1, "mass": 2}}})",
                "the key 'mass' appears twice in one object"},
        Hostile{"DuplicateName", R"({"name": "Crate", "name": "Box"})", "the key 'name' appears twice in one object"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
