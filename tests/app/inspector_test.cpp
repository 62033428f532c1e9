// The developer's inspector without its window: the tree of a small yard with a
// search, selection, fields read from the registry and edited through the scene
// file's checks, game time held and stepped, the frame's sections, the log's
// filter and the selected object copied as scene-file JSON that loads again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game_host.h"
#include "engine/frame_profile.h"
#include "engine/inspector/inspector.h"
#include "platform/physics.h"
#include "enemies/Dmon.h"
#include "tests/support/overrun_run.h"
#include "vehicles/CarEngine.h"

namespace ovr {
namespace {

using nlohmann::json;
using test::testFile;

constexpr float kDt = 1.0f / 60;

struct Yard {
  AppOptions options;
  std::unique_ptr<GameHost> host;
  std::unique_ptr<Inspector> inspector;

  Yard() {
    options.headless = true;
    options.content = DEV_CONTENT_DIR;
    options.store = testFile("_store.db");
    std::filesystem::remove(options.store);
    host = std::make_unique<GameHost>(options);
    host->log().setEcho(false);
    host->loadFirstScene();
    inspector = std::make_unique<Inspector>(host->world(), host->log());
  }
  ~Yard() {
    inspector.reset();
    host.reset();
  }
  World& world() { return host->world(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world().frame(kDt);
      world().inputState().beginFrame();
    }
  }
  // The fields of the selected object's component of that class, by name.
  json fields(const std::string& cls) {
    for (const auto& c : inspector->components())
      if (c.className == cls) {
        json out = json::object();
        for (const auto& f : c.fields) out[f.info->name] = f.value;
        return out;
      }
    return nullptr;
  }
  size_t indexOf(const std::string& cls) {
    auto list = inspector->components();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].className == cls) return i;
    ADD_FAILURE() << "no " << cls;
    return 0;
  }
};

std::vector<std::string> rowText(const std::vector<Inspector::Row>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(std::string(static_cast<size_t>(r.depth) * 2, ' ') + r.name);
  return out;
}

TEST(InspectorTree, EveryObjectInTreeOrderWithDepthsAndCounts) {
  Yard y;
  const auto& rows = y.inspector->rows();
  const std::vector<std::string> want{"Camera", "Yard",  "  Crate", "  Barrel", "  Shed", "    Door",
                                      "Route",  "  P0",  "  P1",    "Empty",    "Car"};
  EXPECT_EQ(rowText(rows), want);
  // Shed and the Door under it are inactive.
  EXPECT_EQ(y.inspector->counts().objects, 11u);
  EXPECT_EQ(y.inspector->counts().active, 9u);
  EXPECT_EQ(y.inspector->counts().matches, 11u);
  EXPECT_FALSE(rows[5].active) << "the door of the inactive shed";
  EXPECT_EQ(rows[1].children, 3u);
}

TEST(InspectorTree, ASearchShowsTheMatchesInAnyCaseAndTheWayToThem) {
  struct Case {
    const char* search;
    std::vector<std::string> rows;
    size_t matches;
  };
  const Case cases[] = {
      {"DOOR", {"Yard", "  Shed", "    Door"}, 1},
      {"p", {"Route", "  P0", "  P1", "Empty"}, 3},  // Empty holds a "p" too
      {"enemy", {"Yard", "  Barrel"}, 1},            // by its tag
      {"nothing here", {}, 0},
  };
  Yard y;
  for (const Case& c : cases) {
    y.inspector->setSearch(c.search);
    EXPECT_EQ(rowText(y.inspector->rows()), c.rows) << c.search;
    EXPECT_EQ(y.inspector->counts().matches, c.matches) << c.search;
    EXPECT_EQ(y.inspector->counts().objects, 11u) << "the count of all objects stays: " << c.search;
  }
}

TEST(InspectorSelection, APathFindsInactiveObjectsAndARemovedOneLetsGo) {
  Yard y;
  ASSERT_TRUE(y.inspector->select("Yard/Shed/Door"));
  EXPECT_EQ(y.inspector->selected()->name(), "Door");
  EXPECT_FALSE(y.inspector->select("Yard/Nowhere"));
  ASSERT_TRUE(y.inspector->select("Yard/Crate"));
  y.world().remove(*y.inspector->selected());
  y.frames(1);
  EXPECT_EQ(y.inspector->selected(), nullptr);
  EXPECT_TRUE(y.inspector->components().empty());
  EXPECT_FALSE(y.inspector->edit(0, "size", json::array({1, 1, 1})).empty());
}

TEST(InspectorFields, EveryRegisteredFieldOfEachComponentWithItsValue) {
  Yard y;
  ASSERT_TRUE(y.inspector->select("Yard/Barrel"));
  const auto list = y.inspector->components();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].className, "BoxCollider");
  EXPECT_EQ(list[1].className, "Dmon");
  json box = y.fields("BoxCollider");
  EXPECT_EQ(box["size"], json::array({0.5, 1, 0.5}));
  EXPECT_EQ(box["isTrigger"], true);
  EXPECT_TRUE(box.contains("center"));
  json dmon = y.fields("Dmon");
  EXPECT_FLOAT_EQ(dmon["Dwon"].get<float>(), 12.5f);
  // The marker reads its object's tag on its first frame: the values are live.
  y.frames(2);
  EXPECT_EQ(y.fields("Dmon")["tag"], "Enemy");
}

TEST(InspectorFields, AnEditTakesAValueAsASceneFileWouldAndRefusesWhatItWouldRefuse) {
  struct Case {
    const char* cls;
    const char* field;
    json value;
    const char* fault;  // empty: taken
  };
  const Case cases[] = {
      {"Dmon", "Dwon", 40.25, ""},
      {"Dmon", "Dwon", "fast", "Yard/Barrel: Dmon: Dwon: expects a number, got"},
      {"Dmon", "Dwon", 1e300, "is beyond float range"},
      {"Dmon", "tag", "Player", ""},
      {"Dmon", "tag", 7, "Dmon: tag: expects a text"},
      {"Dmon", "Dwoon", 1, "Yard/Barrel: Dmon: unknown field 'Dwoon'"},
      {"BoxCollider", "size", json::array({2, 3, 4}), ""},
      {"BoxCollider", "size", json::array({2, 3}), "BoxCollider: size: 'value' must be [x, y, z]"},
      {"BoxCollider", "isTrigger", false, ""},
      {"BoxCollider", "isTrigger", "yes", "expects true or false"},
  };
  for (const Case& c : cases) {
    Yard y;
    ASSERT_TRUE(y.inspector->select("Yard/Barrel"));
    const json before = y.fields(c.cls);
    const std::string fault = y.inspector->edit(y.indexOf(c.cls), c.field, c.value);
    const json after = y.fields(c.cls);
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(fault, "") << c.field;
      EXPECT_EQ(after[c.field], c.value) << c.field;
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << c.field << ": " << fault;
      EXPECT_EQ(after, before) << "a refused edit changes nothing: " << c.field;
    }
  }
}

TEST(InspectorFields, AnEditReachesTheComponentItself) {
  Yard y;
  ASSERT_TRUE(y.inspector->select("Yard/Barrel"));
  ASSERT_EQ(y.inspector->editText(y.indexOf("BoxCollider"), "size", "[3, 0.25, 3]"), "");
  ASSERT_EQ(y.inspector->editText(y.indexOf("Dmon"), "tag", "Untagged"), "") << "a bare word is a text";
  auto& box = *y.inspector->selected()->getComponent<BoxCollider>();
  EXPECT_EQ(box.size, (Vec3{3, 0.25f, 3}));
  EXPECT_EQ(y.inspector->selected()->getComponent<Dmon>()->tag, "Untagged");
}

TEST(InspectorFields, AReferenceTakesAPathOfTheWorldAndTheClassRulesStillHold) {
  Yard y;
  ASSERT_TRUE(y.inspector->select("Car"));
  const size_t engine = y.indexOf("CarEngine");
  auto& car = *y.inspector->selected()->getComponent<CarEngine>();
  ASSERT_EQ(car.path.get(), y.world().find("Route"));
  // A waypoint container must have waypoints: the scene loader's rule for the class.
  const std::string fault = y.inspector->edit(engine, "path", "Empty");
  EXPECT_NE(fault.find("Car: CarEngine: field 'path': 'Empty' has no waypoints below it"), std::string::npos) << fault;
  EXPECT_EQ(car.path.get(), y.world().find("Route")) << "the refused path is put back";
  EXPECT_NE(y.inspector->edit(engine, "path", "Nowhere").find("reference 'Nowhere' names no object"), std::string::npos);
  EXPECT_EQ(y.inspector->edit(engine, "path", "Yard"), "") << "Yard has objects below it";
  EXPECT_EQ(car.path.get(), y.world().find("Yard"));
  EXPECT_EQ(y.fields("CarEngine")["path"], "Yard") << "references show by path";
}

TEST(InspectorTime, PauseHoldsGameTimeAStepLetsOneFrameThroughAndTheScaleMultiplies) {
  Yard y;
  y.frames(6);
  const float t0 = y.world().time().time;
  EXPECT_NEAR(t0, 6 * kDt, 1e-5);
  y.inspector->setPaused(true);
  y.frames(10);
  EXPECT_FLOAT_EQ(y.world().time().time, t0);
  EXPECT_FALSE(y.world().time().held) << "the level must not open its own pause menu";
  y.inspector->stepFrame();
  y.frames(3);
  EXPECT_NEAR(y.world().time().time, t0 + kDt, 1e-5) << "one frame, not three";
  y.inspector->setPaused(false);
  y.inspector->setTimeScale(0.25f);
  y.frames(4);
  EXPECT_NEAR(y.world().time().time, t0 + kDt + 4 * kDt * 0.25f, 1e-5);
}

TEST(InspectorTime, AGameThatPausedItselfStaysPausedAndTheScaleStaysInRange) {
  Yard y;
  y.world().setTimeScale(0);  // as the game's pause menu does
  y.inspector->setPaused(true);
  y.inspector->setPaused(false);
  y.inspector->stepFrame();
  y.frames(5);
  EXPECT_FLOAT_EQ(y.world().time().time, 0);
  EXPECT_FLOAT_EQ(y.world().time().timeScale, 0) << "the inspector never writes the game's own scale";
  const std::pair<float, float> cases[] = {{2, 2}, {-1, 0}, {100, World::kMaxInspectorRate}, {NAN, 1}};
  for (auto [given, kept] : cases) {
    y.inspector->setTimeScale(given);
    EXPECT_FLOAT_EQ(y.inspector->timeScale(), kept) << given;
  }
}

TEST(InspectorFrame, TheComponentsAndEverySystemHaveASectionOverTheKeptFrames) {
  Yard y;
  y.frames(FrameProfile::kFrames + 20);
  EXPECT_EQ(y.inspector->profile().kept(), FrameProfile::kFrames);
  std::vector<std::string> names;
  for (const auto& s : y.inspector->profile().summary()) {
    names.push_back(s.name);
    EXPECT_GE(s.p99, s.p50) << s.name;
    EXPECT_GE(s.p50, 0) << s.name;
  }
  for (const char* want : {"components", "PhysicsSystem", "NavigationSystem", "UiSystem"})
    EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want;
}

TEST(InspectorFrame, PercentilesByNearestRank) {
  std::vector<double> hundred;
  for (int i = 1; i <= 100; ++i) hundred.push_back(101 - i);  // given in falling order
  EXPECT_DOUBLE_EQ(percentileOf(hundred, 0.5), 50);
  EXPECT_DOUBLE_EQ(percentileOf(hundred, 0.99), 99);
  EXPECT_DOUBLE_EQ(percentileOf({7}, 0.99), 7);
  EXPECT_DOUBLE_EQ(percentileOf({}, 0.5), 0);
  FrameProfile p;
  const size_t a = p.section("a");
  EXPECT_EQ(p.section("a"), a) << "one section per name";
  // Three hundred frames of 1 ms, then four of 9 ms: the newest 300 hold 296 and 4,
  // so the 297th smallest (the 99th percentile's rank) is one of the four.
  for (int i = 0; i < 304; ++i) {
    p.beginFrame();
    p.add(a, i < 300 ? 1 : 4.5);
    p.add(a, i < 300 ? 0 : 4.5);
  }
  EXPECT_DOUBLE_EQ(p.summary()[0].p50, 1);
  EXPECT_DOUBLE_EQ(p.summary()[0].p99, 9);
  EXPECT_DOUBLE_EQ(p.last(a), 9);
}

TEST(InspectorLog, TheFilterKeepsTheNewestMatchingLinesInOrder) {
  Yard y;
  for (const char* line : {"ADS: banner loaded", "reload: yard", "ads: interstitial shown", "LevelF1", "Ads: closed"})
    y.host->log().line(line);
  auto lines = y.inspector->logLines("ads", 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ads: interstitial shown");
  EXPECT_EQ(lines[1], "Ads: closed");
  EXPECT_EQ(y.inspector->logLines("LevelF", 10).size(), 1u);
  EXPECT_GE(y.inspector->logLines("", 1000).size(), 5u);
}

TEST(InspectorCopy, TheSelectedObjectAsSceneJsonLoadsBackToTheSameState) {
  Yard y;
  ASSERT_TRUE(y.inspector->select("Yard/Barrel"));
  ASSERT_EQ(y.inspector->edit(y.indexOf("Dmon"), "Dwon", 33), "");
  const json copied = y.inspector->selectedAsSceneJson();
  EXPECT_EQ(copied["name"], "Barrel");
  EXPECT_EQ(copied["tag"], "Enemy");
  EXPECT_EQ(copied["layer"], 3);
  EXPECT_FALSE(copied.contains("active")) << "active is the default";
  EXPECT_EQ(copied["components"]["Dmon"]["Dwon"], 33.0);

  // Pasted into a scene of its own, it plays as the object did.
  const auto folder = std::filesystem::path(testFile("_content"));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "templates");
  std::ofstream(folder / "index.json") << R"({"first": "pasted", "scenes": ["pasted"]})";
  std::ofstream(folder / "pasted.json") << json{{"objects", json::array({copied})}}.dump();
  AppOptions o;
  o.headless = true;
  o.content = folder.string();
  o.store = testFile("_pasted.db");
  GameHost pasted(o);
  pasted.log().setEcho(false);
  ASSERT_NO_THROW(pasted.loadFirstScene());
  Object* barrel = pasted.world().find("Barrel");
  ASSERT_NE(barrel, nullptr);
  EXPECT_EQ(barrel->tag(), "Enemy");
  EXPECT_EQ(barrel->layer(), 3);
  EXPECT_NEAR(barrel->transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(barrel->transform().localScale(), (Vec3{1, 2, 1}));
  EXPECT_NEAR(barrel->transform().localPosition().x, -2, 1e-6);
  EXPECT_FLOAT_EQ(barrel->getComponent<Dmon>()->Dwon, 33);
  EXPECT_EQ(barrel->getComponent<BoxCollider>()->size, (Vec3{0.5f, 1, 0.5f}));
  EXPECT_TRUE(barrel->getComponent<BoxCollider>()->isTrigger);
}

TEST(InspectorCopy, AnInactiveObjectKeepsItsChildrenAndItsFlag) {
  Yard y;
  ASSERT_TRUE(y.inspector->select("Yard/Shed"));
  const json copied = y.inspector->selectedAsSceneJson();
  EXPECT_EQ(copied["active"], false);
  ASSERT_EQ(copied["children"].size(), 1u);
  EXPECT_EQ(copied["children"][0]["name"], "Door");
  y.inspector->select(static_cast<Object*>(nullptr));
  EXPECT_TRUE(y.inspector->selectedAsSceneJson().is_null());
}

}  // namespace
}  // namespace ovr
