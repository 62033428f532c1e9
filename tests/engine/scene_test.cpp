#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene_loader.h"
#include "tests/engine/test_components.h"

namespace ovr::test {
namespace {

TEST(SceneFile, FieldsAreSetByNameWithReferencesInTheSameFile) {
  TestWorld t("basic");
  Linker* l = t.world->find("Links")->getComponent<Linker>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->count, 3);
  EXPECT_FLOAT_EQ(l->speed, 2.5f);
  EXPECT_EQ(l->offset, Vec3(1, 2, 3));
  EXPECT_EQ(l->key, Key::Q);
  EXPECT_EQ(l->target->name(), "Hidden");
  // The file names an object, and the field's type decides which of its components the reference
  // ends up holding.
  EXPECT_EQ(l->recorder.get(), t.world->find("A")->getComponent<Recorder>());
  ASSERT_EQ(l->points.size(), 2u);
  EXPECT_EQ(l->points[1]->name(), "B");
  // The event was bound to an operation by the scene file, and invoking it raises the count from 3
  // to 4.
  l->onClick.invoke();
  EXPECT_EQ(l->count, 4);
}

// The message is compared whole, so a change of wording in the loader has to be repeated in the
// cases.
struct BrokenCase {
  const char* name;
  const char* json;
  const char* message;
};

// Lets gtest show a case by its name in place of its raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenScene : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScene, NamesTheFileObjectAndField) {
  TestWorld t;
  // The case name is part of the path, so cases running side by side do not overwrite each other's
  // file.
  std::string path = ::testing::TempDir() + "/broken_" + GetParam().name + ".json";
  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before it is read back.
  std::ofstream(path) << GetParam().json;
  try {
    // The last argument is the name that error messages carry in place of the temporary path.
    // Errors inside a template name the template's own file instead.
    buildSceneObjects(*t.world, readSceneFile(path), "scenes/Scene3.json");
    FAIL() << "the scene loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
  EXPECT_EQ(t.world->objectCount(), 0u) << "a failed load leaves nothing behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScene,
    ::testing::Values(
        BrokenCase{"UnknownField",
                   R"({"objects": [{"name": "Canvas", "children": [{"name": "Fire", "components": {"Linker": {"FireButen": 1}}}]}]})",
                   "scenes/Scene3.json: Canvas/Fire: Linker: unknown field 'FireButen'"},
        BrokenCase{"UnknownClass", R"({"objects": [{"name": "A", "components": {"buttenFeir": {}}}]})",
                   "scenes/Scene3.json: A: unknown component class 'buttenFeir'"},
        BrokenCase{"WrongType", R"({"objects": [{"name": "A", "components": {"Linker": {"count": "many"}}}]})",
                   "scenes/Scene3.json: A: Linker: count: expects an integer, got \"many\""},
        BrokenCase{"DanglingReference", R"({"objects": [{"name": "A", "components": {"Linker": {"target": "A/Nope"}}}]})",
                   "scenes/Scene3.json: A: Linker: target: reference 'A/Nope' names no object in scenes/Scene3.json"},
        BrokenCase{"WrongComponentType", R"({"objects": [{"name": "A", "components": {"Linker": {"recorder": "A"}}}]})",
                   "scenes/Scene3.json: A: Linker: recorder: object 'A' has no component of the field's type"},
        BrokenCase{"UnknownOperation", R"({"objects": [{"name": "A", "components": {"Linker": {"onClick": "A#Linker.nope"}}}]})",
                   "scenes/Scene3.json: A: Linker: onClick: Linker has no operation 'nope'"},
        BrokenCase{"UnknownKey", R"({"objects": [{"name": "A", "childs": []}]})", "scenes/Scene3.json: A: unknown key 'childs'"},
        BrokenCase{"UnknownKeyName", R"({"objects": [{"name": "A", "components": {"Linker": {"key": "Qq"}}}]})",
                   "scenes/Scene3.json: A: Linker: key: unknown key 'Qq'"},
        BrokenCase{"UnknownTemplate", R"({"objects": [{"name": "A", "components": {"Linker": {"bullet": {"template": "../etc"}}}}]})",
                   "scenes/Scene3.json: A: Linker: bullet: unknown template '../etc'"},
        // Numbers the field's type cannot hold are refused, not turned into infinity or wrapped.
        BrokenCase{"FloatBeyondRange", R"({"objects": [{"name": "A", "components": {"Linker": {"speed": 1e39}}}]})",
                   "scenes/Scene3.json: A: Linker: speed: 1e+39 is beyond float range"},
        BrokenCase{"PositionBeyondRange", R"({"objects": [{"name": "A", "transform": {"position": [0, -1e39, 0]}}]})",
                   "scenes/Scene3.json: A: 'position': -1e+39 is beyond float range"},
        BrokenCase{"VectorBeyondRange", R"({"objects": [{"name": "A", "components": {"Linker": {"offset": [1, 2, 4e38]}}}]})",
                   "scenes/Scene3.json: A: Linker: offset: 'value': 4e+38 is beyond float range"},
        BrokenCase{"IntBeyondRange", R"({"objects": [{"name": "A", "components": {"Linker": {"count": 3000000000}}}]})",
                   "scenes/Scene3.json: A: Linker: count: 3000000000 is beyond the integer range"},
        BrokenCase{"IntBelowRange", R"({"objects": [{"name": "A", "components": {"Linker": {"count": -2147483649}}}]})",
                   "scenes/Scene3.json: A: Linker: count: -2147483649 is beyond the integer range"},
        BrokenCase{"LayerThatWraps", R"({"objects": [{"name": "A", "layer": 4294967297}]})",
                   "scenes/Scene3.json: A: 'layer' must be an integer from 0 to 31, got 4294967297"},
        BrokenCase{"LayerPastTheMask", R"({"objects": [{"name": "A", "layer": 32}]})",
                   "scenes/Scene3.json: A: 'layer' must be an integer from 0 to 31, got 32"},
        BrokenCase{"NegativeLayer", R"({"objects": [{"name": "A", "layer": -1}]})",
                   "scenes/Scene3.json: A: 'layer' must be an integer from 0 to 31, got -1"},
        BrokenCase{"NameThatIsNoText", R"({"objects": [{"name": 5}]})", "scenes/Scene3.json: (root): 'name' must be a text"},
        // A template that includes itself, as a child, through another template or through a field.
        BrokenCase{"TemplateCycle", R"({"objects": [{"template": "cycle_a"}]})",
                   TEST_CONTENT_DIR "/templates/cycle_b.json: template 'cycle_a' includes itself (cycle_a -> cycle_b -> cycle_a)"},
        BrokenCase{"TemplateIncludingItself", R"({"objects": [{"name": "X", "children": [{"template": "cycle_self"}]}]})",
                   TEST_CONTENT_DIR "/templates/cycle_self.json: template 'cycle_self' includes itself (cycle_self -> cycle_self)"},
        // Seventeen templates each inside the next: one past the sixteen a chain may hold.
        BrokenCase{"TemplatesNestedSeventeenDeep", R"({"objects": [{"template": "deep_01"}]})",
                   TEST_CONTENT_DIR "/templates/deep_16.json: templates nested deeper than 16 (deep_01 -> deep_02 -> deep_03 -> deep_04 -> deep_05 -> deep_06 -> deep_07 -> deep_08 -> deep_09 -> deep_10 -> deep_11 -> deep_12 -> deep_13 -> deep_14 -> deep_15 -> deep_16 -> deep_17)"},
        BrokenCase{"TemplateCycleThroughAField", R"({"objects": [{"name": "A", "components": {"Linker": {"bullet": {"template": "cycle_field"}}}}]})",
                   TEST_CONTENT_DIR "/templates/cycle_field.json: template 'cycle_field' includes itself (cycle_field -> cycle_field)"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SceneFile, SixteenTemplatesEachInsideTheNextLoad) {
  TestWorld t;
  const std::vector<Object*> roots = buildSceneObjects(
      *t.world, parseSceneText(R"({"objects": [{"template": "deep_02"}]})", "scenes/Scene3.json"), "scenes/Scene3.json");
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_NE(roots[0]->transform().find("Deep03/Deep04/Deep05/Deep06/Deep07/Deep08/Deep09/Deep10/Deep11/Deep12/Deep13/"
                                       "Deep14/Deep15/Deep16/Deep17"),
            nullptr)
      << "the sixteenth copy sits inside the fifteen others";
}

TEST(SceneChange, ReplacesTheSceneAndKeepsObjectsMarkedToSurvive) {
  TestWorld t("basic");
  Object* a = t.world->find("A");
  // The mark is set before the change is requested, so A is already exempt when the old scene is
  // taken down.
  t.world->keepAcrossScenes(*a);
  // A Ref becomes empty when its object is removed, which a plain pointer could not show.
  Ref<Object> b(t.world->find("B"));
  // The call accepts the name and returns; the swap itself happens in the frame that follows.
  EXPECT_TRUE(t.world->loadScene("other"));
  t.frames(1);
  EXPECT_EQ(t.world->activeSceneName(), "other");
  EXPECT_FALSE(b);
  // The pointer must be the same one: A is carried over, not built again from a file.
  EXPECT_EQ(t.world->find("A"), a);
  EXPECT_NE(t.world->find("O"), nullptr);
  EXPECT_EQ(t.count("a alive"), 1u) << "a surviving object does not come alive again";
}

// A measuring tool restarts the shared generator as a scene loads, so what the
// scene draws does not depend on what was drawn before it.
TEST(SceneChange, AReseedWaitsForItsSceneAndAppliesOnce) {
  const auto draws = [](Random& r) {
    std::vector<uint64_t> v;
    for (int i = 0; i < 4; ++i) v.push_back(r.next());
    return v;
  };
  Random fresh(77);
  const std::vector<uint64_t> from77 = draws(fresh);
  for (int before : {0, 3, 50}) {
    TestWorld t("basic");
    for (int i = 0; i < before; ++i) t.world->random().next();
    t.world->reseedOnLoad("other", 77);
    t.world->loadSceneNow("basic");
    const std::vector<uint64_t> afterOtherScene = draws(t.world->random());
    EXPECT_NE(afterOtherScene, from77) << "a scene of another name leaves the generator alone";
    t.world->loadSceneNow("other");
    EXPECT_EQ(draws(t.world->random()), from77) << before << " draws before";
    t.world->loadSceneNow("other");
    EXPECT_NE(draws(t.world->random()), from77) << "only the first load after the call reseeds";
  }
}

TEST(SceneChange, UnknownOrBrokenScenesChangeNothing) {
  TestWorld t("basic");
  // An unknown name is refused on the spot, while the asynchronous form returns a load that has
  // already failed. A name with a path in it is refused too, even though it ends in a known scene.
  EXPECT_FALSE(t.world->loadScene("Nowhere"));
  EXPECT_TRUE(t.logged("SCENE: unknown scene 'Nowhere'"));
  auto load = t.world->loadSceneAsync("../basic");
  EXPECT_TRUE(load->failed());
  // This scene is known, so the request is accepted, and its fault comes to light when the frame
  // tries to load it. The result is a log line and an unchanged scene.
  EXPECT_TRUE(t.world->loadScene("broken"));
  t.frames(1);
  EXPECT_EQ(t.world->activeSceneName(), "basic") << "the current scene stays";
  EXPECT_NE(t.world->find("A"), nullptr);
  EXPECT_TRUE(t.logged(std::string(TEST_CONTENT_DIR) + "/broken.json: Canvas/Fire: Linker: unknown field 'FireButen'"));
}

TEST(SceneChange, AsynchronousLoadReportsProgressThenReplacesTheScene) {
  TestWorld t("basic");
  auto load = t.world->loadSceneAsync("other");
  std::vector<float> progress{load->progress()};
  // The limit of ten entries ends the loop if the load never finishes, and the assertion below
  // then reports it.
  while (!load->done() && progress.size() < 10) {
    t.frames(1);
    progress.push_back(load->progress());
  }
  ASSERT_TRUE(load->done());
  // A small file is read in one slice, parsed the next frame and shown the frame after.
  EXPECT_EQ(progress, (std::vector<float>{0, 0.8f, 0.9f, 1}));
  EXPECT_EQ(t.world->activeSceneName(), "other");
}

TEST(Tags, IndexFollowsTagChangesAndRemovals) {
  TestWorld t("basic");
  Object* a = t.world->find("A");
  EXPECT_EQ(t.world->findWithTag("Player"), a);
  // The index is updated inside setTag, so both lookups below are right without a frame in
  // between.
  a->setTag("Enemy");
  EXPECT_EQ(t.world->findWithTag("Player"), nullptr);
  EXPECT_EQ(t.world->findWithTag("Enemy"), a);
  Object* tmpl = t.world->templateObject("bullet");
  for (int i = 0; i < 5; ++i) t.world->spawn(*tmpl, {}, {});
  std::vector<Object*> bullets;
  t.world->findAllWithTag("Bullet", bullets);
  // Indices 1 and 3 are used next, so a wrong count has to stop the test here.
  ASSERT_EQ(bullets.size(), 5u);
  t.world->remove(*bullets[1]);
  t.world->remove(*bullets[3]);
  // Removal waits for the frame, after which 5 - 2 = 3 bullets are counted.
  t.frames(1);
  EXPECT_EQ(t.world->activeTagCounts()["Bullet"], 3);
}

}  // namespace
}  // namespace ovr::test
