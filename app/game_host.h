// Everything one run of the game holds, for the window and the headless
// runner alike: the registry, the store, the log, the engine's systems and
// the world. The systems are declared before the world so they outlive it:
// the world tells them of every component it removes, up to its own end.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/content_folder.h"
#include "app/options.h"
#include "app/progress_saver.h"
#include "backends/ads/ad_service_system.h"
#include "backends/store/sqlite_store.h"
#include "engine/audio/audio_system.h"
#include "engine/debug_draw/debug_draw.h"
#include "engine/debug_log.h"
#include "engine/log_file.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/state_dump.h"
#include "engine/ui/immediate_labels.h"
#include "engine/ui/ui_overlay.h"
#include "engine/ui/ui_system.h"
#include "engine/vehicles/wheel_system.h"
#include "engine/world.h"
#include "platform/dev_settings.h"
#include "platform/player_settings.h"
#include "platform/registry.h"
#include "platform/vehicles.h"

namespace ovr {

// A run that cannot start: the message to print and the exit status.
class HostError : public std::runtime_error {
 public:
  HostError(const std::string& message, int status) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// What opening the store came to beyond a store that simply opened.
struct StoreOpening {
  std::string setAside;             // the damaged file's line, when it was set aside
  std::string notKept;              // why the run plays on a store in memory
  std::vector<std::string> screen;  // what the player is told once, on screen
};

class GameHost {
 public:
  // Opens the store, builds the systems and the world and applies --level;
  // the first scene is loaded by loadFirstScene. The shared generator starts
  // from --seed, else from `seedWhenNotGiven`. Throws HostError.
  explicit GameHost(const AppOptions& options, std::uint64_t seedWhenNotGiven = kHeadlessSeed);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // The scene of --scene, else the build's first. Throws HostError (status 2).
  void loadFirstScene();

  Registry& registry() { return registry_; }
  World& world() { return *world_; }
  MemoryLog& log() { return log_; }
  SqliteStore& store() { return *store_; }
  // Commits the store after every frame and shows when it cannot.
  ProgressSaver& saver() { return saver_; }
  // The last commit, before exit: false (with a line on standard error) when
  // a write could not be saved, so the run must not exit 0. Once; the
  // destructor does it when nobody did.
  bool finishStore();
  RenderSystem& rendering() { return rendering_; }
  AudioSystem& audio() { return audio_; }
  UiSystem& ui() { return ui_; }
  SimulatedAdService& ads() { return *ads_; }
  LabelList& labels() { return labels_; }
  DebugDraw& debugDraw() { return debugDraw_; }
  const PhysicsSystem& physics() const { return physics_; }
  const NavigationSystem& navigation() const { return navigation_; }

  // The state as the runner writes it, to `file` ("-": standard output); false with a
  // line on standard error when it cannot be written.
  bool writeState(const std::string& file, const StateOptions& options);
  // What the state lists for this run: the objects of --state-objects and the store's commits.
  StateOptions stateOptions();
  const DeveloperSettings& developerSettings() const { return developer_; }
  PlayerSettings& playerSettings() { return player_; }
  // --render-scale over the player's setting: 100, 75 or 50 percent, or 0 for automatic.
  int renderScalePercent() const { return options_.renderScale.value_or(player_.renderScale); }
  const ContentFolder& content() const { return content_; }
  const AppOptions& options() const { return options_; }
  // The labels' font: fonts/DejaVuSans.ttf of the content when it has one, else the system's.
  std::string fontPath() const;

 private:
  const AppOptions& options_;
  ContentFolder content_;
  Registry registry_;
  StoreOpening storeOpening_;
  std::unique_ptr<SqliteStore> store_;
  LogFile logFile_;
  MemoryLog log_;
  bool storeFinished_ = false;
  RenderSystem rendering_;
  PhysicsSystem physics_;
  NavigationSystem navigation_;
  WheelSystem wheels_;
  DebugDraw debugDraw_{rendering_, physics_, navigation_};
  // The car screen's joystick relay, added to the player's arcade vehicle.
  ArcadeExtraInput vehicleRelay_;
  AudioSystem audio_;
  UiSystem ui_;
  LabelList labels_;
  ProgressSaver saver_{*store_, log_, labels_};
  // Drawn whenever the world is: in the window and in a --screenshot.
  UiOverlay uiOverlay_{ui_, labels_};
  DeveloperSettings developer_;
  // Loaded from the store at the start; the settings screen changes them.
  PlayerSettings player_;
  std::unique_ptr<SimulatedAdService> ads_;
  std::unique_ptr<AdServiceSystem> adsSystem_;
  std::unique_ptr<World> world_;
};

}  // namespace ovr
