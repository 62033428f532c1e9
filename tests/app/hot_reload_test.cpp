// --watch while the game plays: a rewritten template shows in the running scene
// with the store, the globals and the camera kept; a broken file leaves the
// scene playing as it was, with the fault named; the settings files reload too.
// The run polls between frames as the headless runner does; inotify has the
// event queued by the time the write returns, so nothing here waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game_host.h"
#include "app/hot_reload.h"
#include "platform/physics.h"
#include "enemies/Dmon.h"
#include "tests/support/overrun_run.h"

namespace ovr {
namespace {

using test::testFile;
namespace fs = std::filesystem;

struct WatchedRun {
  fs::path folder;
  AppOptions options;
  std::unique_ptr<GameHost> host;
  std::unique_ptr<HotReload> reload;
  double clock = 0;

  explicit WatchedRun(double quietSeconds = 0) : folder(testFile("_content")) {
    fs::remove_all(folder);
    fs::copy(DEV_CONTENT_DIR, folder, fs::copy_options::recursive);
    fs::create_directories(folder / "config");
    options.headless = true;
    options.watch = true;
    options.content = folder.string();
    options.store = testFile("_store.db");
    options.inputConfig = (folder / "config" / "input.json").string();
    writeInput(R"({"axes": {}})");
    fs::remove(options.store);
    host = std::make_unique<GameHost>(options);
    host->log().setEcho(false);
    host->loadFirstScene();
    // By default no quiet time to wait for: each write is whole when the next frame polls.
    reload = std::make_unique<HotReload>(*host, quietSeconds, [this] { return clock; });
  }
  World& world() { return host->world(); }
  // Frames as the runner plays them: the frame, the store's commit, then the files that changed.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world().frame(1.0f / 60);
      world().inputState().beginFrame();
      host->saver().afterFrame();
      reload->poll();
    }
  }
  void write(const std::string& relative, const std::string& text) { std::ofstream(folder / relative) << text; }
  void writeInput(const std::string& text) { write("config/input.json", text); }
  Object& object(const std::string& path) {
    Object* o = world().find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool logged(const std::string& text) const {
    for (const auto& l : host->log().lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST(HotReload, ARewrittenTemplateShowsInTheRunningSceneWithTheStoreTheLevelAndTheCameraKept) {
  WatchedRun run;
  run.frames(10);
  ASSERT_EQ(run.object("Yard/Crate").getComponent<BoxCollider>()->size, (Vec3{1, 1, 1}));
  run.world().store().setInt("LevelF3", 1);
  const GlobalInfo* level = run.host->registry().findGlobal("LevelManeger.LevelF");
  ASSERT_NE(level, nullptr);
  *static_cast<int*>(level->address) = 6;
  Object& camera = run.object("Camera");
  camera.transform().setPosition({4, 3, 2});
  run.frames(2);

  run.write("templates/crate.json",
            R"({"name": "crate", "components": {"BoxCollider": {"size": [2, 0.5, 3]}, "Dmon": {"Dwon": 45}}})");
  run.frames(1);
  EXPECT_EQ(run.reload->reloads(), 1);
  EXPECT_EQ(run.reload->fault(), "");
  Object& crate = run.object("Yard/Crate");
  EXPECT_EQ(crate.getComponent<BoxCollider>()->size, (Vec3{2, 0.5f, 3}));
  EXPECT_FLOAT_EQ(crate.getComponent<Dmon>()->Dwon, 45);
  EXPECT_EQ(crate.transform().position(), (Vec3{1, 0, 0})) << "the scene's own placement of the template";
  EXPECT_EQ(run.world().store().getInt("LevelF3"), 1);
  EXPECT_EQ(*static_cast<int*>(level->address), 6);
  EXPECT_EQ(run.object("Camera").transform().position(), (Vec3{4, 3, 2})) << "not the file's [0, 5, -10]";
  EXPECT_TRUE(run.logged("reload: yard"));
  run.frames(30);
  EXPECT_EQ(run.object("Yard/Crate").getComponent<BoxCollider>()->size, (Vec3{2, 0.5f, 3}));
}

TEST(HotReload, ABrokenFileLeavesTheSceneAsItWasNamesTheFaultAndTheGamePlaysOn) {
  WatchedRun run;
  run.frames(5);
  Ref<Object> crate(&run.object("Yard/Crate"));
  const double before = run.world().preciseTime();

  run.write("templates/crate.json", R"({"name": "crate", "components": {"Dmon": {"Dwoon": 45}}})");
  run.frames(1);
  const std::string fault = run.reload->fault();
  EXPECT_NE(fault.find("crate.json: crate: Dmon: unknown field 'Dwoon'"), std::string::npos) << fault;
  EXPECT_TRUE(run.logged("reload: refused: ")) << "the fault reaches the log";
  ASSERT_TRUE(crate) << "the very objects of the running scene stay";
  EXPECT_FLOAT_EQ(crate->getComponent<Dmon>()->Dwon, 1);
  run.frames(20);
  EXPECT_NEAR(run.world().preciseTime() - before, 21.0 / 60, 1e-6) << "the game played on";
  // The old template still makes copies.
  Object* spare = run.world().spawn(*run.world().templateObject("crate"), Vec3{0, 0, 5}, Quat{});
  ASSERT_NE(spare, nullptr);
  EXPECT_EQ(spare->getComponent<BoxCollider>()->size, (Vec3{1, 1, 1}));

  // A scene file that is not JSON at all is refused the same way.
  run.write("yard.json", "{\"objects\": [");
  run.frames(1);
  EXPECT_NE(run.reload->fault().find("yard.json"), std::string::npos) << run.reload->fault();
  EXPECT_TRUE(crate);

  // Mended, the next write reloads.
  fs::copy_file(fs::path(DEV_CONTENT_DIR) / "yard.json", run.folder / "yard.json", fs::copy_options::overwrite_existing);
  run.write("templates/crate.json", R"({"name": "crate", "components": {"Dmon": {"Dwon": 8}}})");
  run.frames(1);
  EXPECT_EQ(run.reload->fault(), "");
  EXPECT_FALSE(crate) << "the scene was loaded again";
  EXPECT_FLOAT_EQ(run.object("Yard/Crate").getComponent<Dmon>()->Dwon, 8);
}

// A template replaced by a reload goes at the reload, with the copies built ahead for
// it, unless something alive still comes from it: a copy in flight keeps it, plays on
// from it, and lets it go at the first reload after the copy ends.
TEST(HotReload, ReplacedTemplatesAreFreedOnceNothingAliveComesFromThem) {
  WatchedRun run;
  run.frames(2);
  const auto rewriteCrate = [&](int dwon) {
    run.write("templates/crate.json",
              R"({"name": "crate", "components": {"BoxCollider": {"size": [1, 1, 1]}, "Dmon": {"Dwon": )" +
                  std::to_string(dwon) + "}}}");
    run.frames(1);
  };
  constexpr int kReloads = 12;
  for (int i = 1; i <= kReloads; ++i) {
    SCOPED_TRACE(i);
    // Copies built ahead and one spawned and removed, kept for its reuse: each names the template.
    Object* crate = run.world().templateObject("crate");
    ASSERT_NE(crate, nullptr);
    run.world().prepareCopies(*crate, 3);
    run.world().remove(*run.world().spawn(*crate, Vec3{0, 0, 3}, Quat{}));
    run.frames(1);
    rewriteCrate(100 + i);
    ASSERT_EQ(run.reload->reloads(), i);
    ASSERT_EQ(run.reload->fault(), "");
    EXPECT_EQ(run.world().replacedTemplateCount(), 0u) << "nothing alive comes from the old crate";
    EXPECT_FLOAT_EQ(run.object("Yard/Crate").getComponent<Dmon>()->Dwon, 100 + i);
  }

  // A copy in flight across the reload: kept across scenes, it holds its template.
  Object* flying = run.world().spawn(*run.world().templateObject("crate"), Vec3{0, 4, 0}, Quat{});
  run.world().keepAcrossScenes(*flying);
  Ref<Object> copy(flying);
  run.frames(1);
  rewriteCrate(7);
  EXPECT_EQ(run.world().replacedTemplateCount(), 1u);
  rewriteCrate(8);
  EXPECT_EQ(run.world().replacedTemplateCount(), 1u) << "the crate of the reload before has nothing alive";
  ASSERT_TRUE(copy);
  EXPECT_FLOAT_EQ(copy->getComponent<Dmon>()->Dwon, 100 + kReloads) << "the copy plays on as it was made";
  run.frames(30);
  ASSERT_TRUE(copy);
  run.world().remove(*copy);
  run.frames(1);
  EXPECT_FALSE(copy);
  rewriteCrate(9);
  EXPECT_EQ(run.world().replacedTemplateCount(), 0u) << "its copy ended, so its template goes";
  EXPECT_FLOAT_EQ(run.object("Yard/Crate").getComponent<Dmon>()->Dwon, 9);
  // The new crate's copies are whole.
  Object* spare = run.world().spawn(*run.world().templateObject("crate"), Vec3{0, 0, 5}, Quat{});
  EXPECT_FLOAT_EQ(spare->getComponent<Dmon>()->Dwon, 9);
  run.frames(5);
}

TEST(HotReload, TheSceneFileItselfAndTheInputSettingsReload) {
  WatchedRun run;
  run.frames(3);
  run.write("yard.json", R"({"objects": [{"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}},
                                          {"name": "Well", "transform": {"position": [0, 0, 7]}}]})");
  run.frames(1);
  EXPECT_EQ(run.object("Well").transform().position(), (Vec3{0, 0, 7}));
  EXPECT_EQ(run.world().find("Yard"), nullptr);

  const int reloads = run.reload->reloads();
  run.writeInput(R"({"axes": {"Horizontal": {"sensitivity": "high"}}})");
  run.frames(1);
  EXPECT_NE(run.reload->fault().find("input.json"), std::string::npos) << run.reload->fault();
  EXPECT_EQ(run.reload->reloads(), reloads);
  run.writeInput(R"({"axes": {}})");
  run.frames(1);
  EXPECT_EQ(run.reload->fault(), "");
  EXPECT_EQ(run.reload->reloads(), reloads + 1);
  EXPECT_TRUE(run.logged("reload: input settings"));
}

TEST(HotReload, ABurstOfWritesReloadsOnceWhenTheFilesHaveBeenQuiet) {
  WatchedRun run(0.1);
  run.frames(2);
  // A tool empties a file before it writes it: that moment must not be read.
  run.write("templates/crate.json", "");
  run.frames(1);
  run.clock = 0.05;
  run.write("templates/crate.json", R"({"name": "crate", "components": {"Dmon": {"Dwon": 2}}})");
  run.frames(1);
  run.clock = 0.14;
  run.frames(1);
  EXPECT_EQ(run.reload->reloads(), 0) << "0.09 s after the last write";
  EXPECT_FLOAT_EQ(run.object("Yard/Crate").getComponent<Dmon>()->Dwon, 1);
  run.clock = 0.16;
  run.frames(3);
  EXPECT_EQ(run.reload->reloads(), 1);
  EXPECT_EQ(run.reload->fault(), "") << "the empty moment was never read";
  EXPECT_FLOAT_EQ(run.object("Yard/Crate").getComponent<Dmon>()->Dwon, 2);
}

TEST(HotReload, FilesOutsideWhatTheRunLoadedAreLeftAlone) {
  WatchedRun run;
  run.frames(3);
  Ref<Object> crate(&run.object("Yard/Crate"));
  run.write("notes.txt", "not content");
  run.write("other_scene.json", R"({"objects": []})");
  run.frames(2);
  EXPECT_EQ(run.reload->reloads(), 0);
  EXPECT_TRUE(crate);
}

TEST(HotReload, TheRunnerTakesWatchAndPlaysItsScriptToTheEnd) {
  // The watching run's own content folder, so nothing else writes to what it watches.
  const fs::path folder = testFile("_runner_content");
  fs::remove_all(folder);
  fs::copy(DEV_CONTENT_DIR, folder, fs::copy_options::recursive);
  test::RunResult r = test::runOverrun({folder.string(), "--watch --state -"}, "wait 20\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const nlohmann::json state = r.state();
  EXPECT_EQ(state["frame"], 20);
  bool watching = false;
  for (const auto& line : state["log"]) watching = watching || line.get<std::string>().rfind("reload: watching ", 0) == 0;
  EXPECT_TRUE(watching) << state["log"].dump();
}

}  // namespace
}  // namespace ovr
