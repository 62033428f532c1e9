#include "app/headless.h"

#include <fstream>
#include <iostream>

#include "app/game_registry.h"
#include "app/screenshot.h"
#include "backends/store/sqlite_store.h"
#include "backends/store/store_path.h"
#include "engine/audio/audio_system.h"
#include "engine/debug_log.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/script_runner.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#ifndef OVERRUN_CONTENT_DIR
#define OVERRUN_CONTENT_DIR "scenes"
#endif

namespace ovr {

int runHeadless(const AppOptions& options) {
  Registry registry;
  registerGame(registry);

  std::string storePath = options.store.empty() ? defaultStorePath() : options.store;
  std::string error, notice;
  auto store = SqliteStore::open(storePath, &error, &notice);
  if (!notice.empty()) std::cerr << notice << "\n";
  if (!store) {
    std::cerr << error << "\n";
    return 1;
  }

  MemoryLog log;
  // Declared before the world, which reports removed components to it up to its own end.
  RenderSystem rendering;
  PhysicsSystem physics(log);
  // Declared before the world: the world tells it of every source it removes, to the end.
  AudioSystem audio(log);
  if (!options.audioOut.empty() && !audio.recordTo(options.audioOut)) return 1;
  // Declared before the world for the same reason: it hears of every component removed.
  UiSystem ui;
  std::unique_ptr<World> world;
  try {
    SceneCatalog catalog(options.content.empty() ? OVERRUN_CONTENT_DIR : options.content);
    WorldOptions wo;
    wo.seed = options.seed;
    world = std::make_unique<World>(registry, *store, log, std::move(catalog), wo);
    world->addSystem(physics);
    world->provideService<PhysicsQueries>(physics);
    world->addSystem(rendering);
    world->inputState().setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    world->addSystem(audio);
    world->addSystem(ui);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }

  RunnerSettings settings;
  settings.fps = options.fps;
  settings.maxFrames = options.frames;
  settings.state.objectTags = options.stateObjects;
  ScriptRunner runner(*world, log, settings, [&] { store->commitFrame(); });
  runner.setPointerTargets(&ui);

  try {
    std::vector<ScriptLine> script;
    std::string scriptName = options.script == "-" ? "stdin" : options.script;
    if (options.script == "-") {
      script = parseScript(std::cin, scriptName);
    } else if (!options.script.empty()) {
      std::ifstream in(options.script);
      if (!in) throw ScriptError("cannot open the script " + options.script);
      script = parseScript(in, scriptName);
    }
    if (options.level) {
      const GlobalInfo* g = registry.findGlobal("LevelManeger.LevelF");
      if (!g) throw ScriptError("--level: this build has no level index (LevelManeger.LevelF)");
      *static_cast<int*>(g->address) = *options.level - 1;
    }
    std::string first = options.scene.empty() ? world->catalog().firstScene() : options.scene;
    if (!world->catalog().hasScene(first)) throw ScriptError("--scene: no scene '" + first + "'");
    world->loadSceneNow(first);
    // Without a script or a frame count the run plays ten seconds.
    if (options.script.empty() && options.frames < 0) runner.runFrames(10LL * options.fps);
    runner.run(script, scriptName);
  } catch (const ScriptError& e) {
    std::cerr << e.what() << "\n";
    store->commitFrame();
    return e.exitStatus();
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    store->commitFrame();
    return 2;
  }
  store->commitFrame();
  if (!options.screenshot.empty()) {
    std::string shotError;
    if (!writeScreenshot(rendering, {options.width, options.height}, options.screenshot, &log, shotError)) {
      std::cerr << shotError << "\n";
      return 1;
    }
  }
  if (!options.state.empty()) {
    std::string text = worldState(*world, log, settings.state).dump(2) + "\n";
    if (options.state == "-") {
      std::cout << text;
    } else {
      std::ofstream out(options.state);
      if (!out) {
        std::cerr << "cannot write the state to " << options.state << "\n";
        return 1;
      }
      out << text;
    }
  }
  return 0;
}

}  // namespace ovr
