// --watch: the running game takes in what changed on disk. The loaded scene's
// file, any template, any model, the input settings and the advert settings
// are watched (Linux inotify); a change to the scene, a template or a model
// loads the scene again with its templates afresh, keeping the store, the
// globals (the level, the wallet) and the camera where it was. A file that
// fails to load leaves the running scene as it was: the fault (file, object,
// field) goes to the log and to the inspector, and the game plays on. A reload
// never ends the run.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/hot_reload/file_watcher.h"

namespace ovr {

class GameHost;

class HotReload {
 public:
  // A tool writes many files one after another, each emptied first: the reload waits
  // until the files have been quiet this long (wall time), so it reads them whole.
  static constexpr double kQuietSeconds = 0.25;

  // Watches the content of `host`'s run; a folder that cannot be watched is one log
  // line. `clock` gives wall seconds (steady); tests give their own with no wait.
  explicit HotReload(GameHost& host, double quietSeconds = kQuietSeconds, std::function<double()> clock = {});

  // Takes in the files that changed, once they have been quiet; call between frames.
  // True when anything was reloaded or refused.
  bool poll();
  // Why the last reload was refused; empty after one that succeeded.
  const std::string& fault() const { return fault_; }
  int reloads() const { return reloads_; }

 private:
  void reloadScene();
  void reloadModels();
  void reloadInput();
  void reloadAds();
  void refused(const std::string& fault);
  // Runs `read`; on success counts a reload and logs "reload: <what>", on a fault refuses it.
  bool settled(const std::string& what, const std::function<void()>& read);

  GameHost& host_;
  double quietSeconds_;
  std::function<double()> clock_;
  FileWatcher watcher_;
  // What the files changed so far ask for, and when the last of them changed.
  bool scene_ = false, models_ = false, input_ = false, ads_ = false;
  double lastChange_ = 0;
  std::filesystem::path scenes_, templates_, meshes_, inputFile_, adsFile_;
  std::string fault_;
  int reloads_ = 0;
};

}  // namespace ovr
