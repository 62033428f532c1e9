// A scene load spread over frames: the file is read on the first frame end,
// checked on the second, and the scene replaces the current one on the third.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine.h"

namespace ovr {

class World;

class AsyncSceneLoad final : public SceneLoad {
 public:
  AsyncSceneLoad(World& world, std::string name, bool known);

  const std::string& sceneName() const override { return name_; }
  float progress() const override { return progress_; }
  bool done() const override { return done_; }
  bool failed() const override { return failed_; }

  // Called by the world at the end of each frame.
  void advance();
  bool readyToActivate() const { return stage_ == Stage::Ready && !failed_; }
  void markFailed() { failed_ = true; }
  void markDone() {
    done_ = true;
    progress_ = 1;
    stage_ = Stage::Finished;
  }

 private:
  enum class Stage { Requested, Read, Ready, Finished };
  World& world_;
  std::string name_;
  Stage stage_ = Stage::Requested;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace ovr
