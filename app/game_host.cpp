#include "app/game_host.h"

#include <fstream>
#include <iostream>

#include "app/game_registry.h"
#include "backends/ads/ad_service_setup.h"
#include "backends/render/renderer.h"
#include "backends/store/store_path.h"
#include "engine/component_state.h"
#include "engine/input_config.h"
#include "flow/settings_keys.h"
#include "vehicles/CantrollMobeli.h"

namespace ovr {
namespace {

ContentFolder findContent(const std::string& option) {
  try {
    return ContentFolder::find(option);
  } catch (const ContentError& e) {
    throw HostError(e.what(), 1);
  }
}

// Walking agents one level can hold: a thousand zombies and room to spare.
constexpr int kMaxWalkers = 1024;

std::unique_ptr<SqliteStore> openStore(const std::string& given, StoreOpening& opening) {
  const std::string path = given.empty() ? defaultStorePath() : given;
  // Without a home there is no folder of the player's to keep progress in, and the
  // working folder is nobody's: nothing is written, not even a lock.
  if (path.empty()) {
    opening.notKept = "STORE: no folder for the store (neither HOME nor XDG_DATA_HOME is set); progress lives "
                      "in memory for this run";
    opening.screen = {"Progress will not be kept: there is no folder to save it in"};
    return SqliteStore::inMemory();
  }
  std::string error, notice;
  SqliteStore::OpenFailure failure = SqliteStore::OpenFailure::kNone;
  auto store = SqliteStore::open(path, &error, &notice, {}, &failure);
  if (!notice.empty()) {
    opening.setAside = notice;
    const size_t at = notice.rfind("set aside as ");
    const std::string copy = at == std::string::npos ? path : notice.substr(at + 13);
    opening.screen = {"Saved progress was damaged and could not be read: a new one starts", "The old file is kept as " + copy};
  }
  // Two games on one store would each overwrite what the other saved.
  if (failure == SqliteStore::OpenFailure::kInUse)
    throw HostError("overrun: the store " + path + " is in use by another Overrun", 1);
  // A folder the game cannot write to costs the player the saving, not the game.
  if (failure == SqliteStore::OpenFailure::kUnwritable) {
    const bool full = error.find("the disk is full") != std::string::npos;
    opening.screen = {full ? "Progress will not be kept: the disk is full"
                           : "Progress will not be kept: its folder cannot be written",
                      path};
    // What the player has earned so far is still theirs to play with: the file is read,
    // never written, and the run goes on from it in memory.
    std::string unread;
    if (auto kept = SqliteStore::inMemoryFrom(path, &unread)) {
      opening.notKept = error + "; progress lives in memory for this run, starting from what " + path +
                        " holds (read only, left as it is)";
      return kept;
    }
    opening.notKept = error + "; progress lives in memory for this run";
    // A file that is there but cannot be read is named: it is left as it is either way.
    if (unread.rfind("STORE: no store at ", 0) != 0) opening.notKept += " (" + unread + ")";
    return SqliteStore::inMemory();
  }
  if (!store) throw HostError(error, 1);
  return store;
}

// A headless run hears nothing unless it records the mix: it synthesises no sound and
// composes no music, and its sources keep the sounds' own timing in silence.
AudioSystemConfig audioFor(const AppOptions& options) {
  AudioSystemConfig config;
  config.audible = !options.headless || !options.audioOut.empty();
  return config;
}

}  // namespace

GameHost::GameHost(const AppOptions& options, std::uint64_t seedWhenNotGiven)
    : options_(options), content_(findContent(options.content)), store_(openStore(options.store, storeOpening_)), physics_(log_),
      navigation_(log_, {}, kMaxWalkers), wheels_(physics_, log_),
      vehicleRelay_{&CantrollMobeli::Up, &CantrollMobeli::Lift}, audio_(log_, audioFor(options)) {
  registerGame(registry_);
  if (const std::string* unknown = unknownComponentClass(registry_, options.stateComponents))
    throw HostError("overrun: --state-components: no component class '" + *unknown + "'", 2);
  // The terminal hears the log only when asked; the file keeps it either way.
  log_.setEcho(options.log == "-");
  // Without a state folder (the browser build) the log stays in memory.
  const std::string logPath = options.log.empty() || options.log == "-" ? LogFile::defaultPath() : options.log;
  if (!logPath.empty()) {
    std::string logError;
    if (logFile_.open(logPath, logError))
      log_.setFile(&logFile_);
    else
      std::cerr << "overrun: --log: " << logError << "\n";
  }
  // What the store's opening found is said once in the log, on the console and on screen.
  for (const std::string* line : {&storeOpening_.setAside, &storeOpening_.notKept})
    if (!line->empty()) {
      std::cerr << *line << "\n";
      log_.line(*line);
    }
  for (const std::string& note : store_->rowNotes()) log_.line(note);
  saver_.tellOnce(storeOpening_.screen);
  if (!options.audioOut.empty() && !audio_.recordTo(options.audioOut))
    throw HostError("overrun: --audio-out: cannot write " + options.audioOut, 1);
  try {
    ads_ = makeSimulatedAdService({options.adsConfig, content_.file("config/ads.json").string(), options.adsFail,
                                   options.adsDelay, options.adsLength},
                                  log_);
  } catch (const AdConfigError& e) {
    throw HostError(std::string("overrun: --ads-config: ") + e.what(), 2);
  }
  adsSystem_ = std::make_unique<AdServiceSystem>(*ads_);
  try {
    SceneCatalog catalog(content_.scenes().scenes);
    WorldOptions wo;
    wo.seed = options.seed.value_or(seedWhenNotGiven);
    audio_.setMusicSeed(wo.seed);
    rendering_.models().open(content_.scenes().scenes / "meshes");
    rendering_.setLog(&log_);
    rendering_.setShadowQuality(options.shadows == "off"    ? render::ShadowQuality::Off
                                : options.shadows == "high" ? render::ShadowQuality::High
                                                            : render::ShadowQuality::Low);
    rendering_.setCameraShake(options.cameraShake);
    world_ = std::make_unique<World>(registry_, *store_, log_, std::move(catalog), wo);
  } catch (const std::exception& e) {
    throw HostError(e.what(), 2);
  }
  world_->addSystem(physics_);
  physics_.keepLayersApart(world_->catalog().layersThatNeverCollide());
  physics_.backend().setSweepKinematic(options.sweepBullets);
  world_->provideService<PhysicsQueries>(physics_);
  world_->addSystem(navigation_);
  world_->provideService<NavigationQueries>(navigation_);
  world_->addSystem(wheels_);
  world_->provideService<ArcadeExtraInput>(vehicleRelay_);
  world_->addSystem(rendering_);
  world_->provideService<ModelLibrary>(rendering_.models());
  world_->addSystem(audio_);
  world_->addSystem(ui_);
  // The state lists the control the keyboard's or controller's focus is on.
  world_->provideService<UiSystem>(ui_);
  world_->addSystem(labels_);
  world_->provideService<ImmediateLabels>(labels_);
  world_->addSystem(saver_);
  rendering_.addOverlay(uiOverlay_);
  debugDraw_.setEnabled(options.debugDraw);
  world_->addSystem(debugDraw_);
  world_->provideService<DebugRays>(debugDraw_);
  // After the user interface: a press on a control that shows an advert is delivered the same frame.
  world_->addSystem(*adsSystem_);
  world_->provideService<AdService>(*ads_);
  // The open card covers the controls: presses go to it, not to the game underneath.
  ui_.setPointerBlocker(adsSystem_.get());
  rendering_.addOverlay(*adsSystem_);
  // Developer shortcuts are for the headless runner (tests, QA, replays); a
  // player's window keeps them off unless asked for.
  developer_.devKeys = options.devKeys.value_or(options.headless);
  world_->provideService<DeveloperSettings>(developer_);
  player_ = loadPlayerSettings(*store_, log_);
  world_->provideService<PlayerSettings>(player_);
  // A fixed scale from the start (a headless screenshot draws at it); automatic starts
  // at full and the window lowers it from its frame times.
  if (const int percent = renderScalePercent(); percent > 0) rendering_.setRenderScale(static_cast<float>(percent) / 100.0f);
  try {
    world_->inputState().configure(
        inputConfigForRun(options.inputConfig, log_, content_.file("config/input.json").string()));
  } catch (const InputConfigError& e) {
    throw HostError(std::string("overrun: --input-config: ") + e.what(), 2);
  }
  world_->inputState().setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
  world_->inputState().setSafeArea({options.safeArea[0], options.safeArea[1], options.safeArea[2], options.safeArea[3]});
  world_->inputState().setDpi(options.dpi);
  if (options.level) {
    const GlobalInfo* g = registry_.findGlobal("LevelManeger.LevelF");
    if (!g) throw HostError("--level: this build has no level index (LevelManeger.LevelF)", 2);
    *static_cast<int*>(g->address) = *options.level - 1;
  }
}

GameHost::~GameHost() {
  // Whatever the last frame wrote is kept, however the run ends.
  finishStore();
  log_.setFile(nullptr);
}

bool GameHost::finishStore() {
  if (storeFinished_) return true;
  storeFinished_ = true;
  std::string message;
  if (saver_.finish(&message)) return true;
  std::cerr << message << "\n";
  return false;
}

bool GameHost::writeState(const std::string& file, const StateOptions& options) {
  if (writeWorldState(*world_, log_, options, file)) return true;
  std::cerr << "cannot write the state to " << file << "\n";
  return false;
}

std::string GameHost::fontPath() const {
  std::filesystem::path font = content_.file("fonts/DejaVuSans.ttf");
  std::error_code ec;
  return std::filesystem::exists(font, ec) ? font.string() : render::RendererOptions{}.fontPath;
}

StateOptions GameHost::stateOptions() {
  StateOptions s;
  s.objectTags = options_.stateObjects;
  s.componentClasses = options_.stateComponents;
  s.storeCommits = [store = store_.get()] { return store->commitCount(); };
  return s;
}

void GameHost::loadFirstScene() {
  std::string first = options_.scene.empty() ? world_->catalog().firstScene() : options_.scene;
  if (!world_->catalog().hasScene(first)) throw HostError("--scene: no scene '" + first + "'", 2);
  try {
    world_->loadSceneNow(first);
  } catch (const std::exception& e) {
    throw HostError(e.what(), 2);
  }
}

}  // namespace ovr
