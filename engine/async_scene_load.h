// A scene load spread over frames: the file is read a slice a frame (so a loading
// bar moves with the bytes read), parsed and checked on the frame after the last
// slice, and the scene replaces the current one on the next.
#pragma once

#include <cstddef>
#include <fstream>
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
  // Bytes read a frame: the level scene takes a dozen frames.
  static constexpr std::size_t kSliceBytes = 64 * 1024;
  enum class Stage { Requested, Reading, Read, Ready, Finished };
  void readSlice();

  World& world_;
  std::string name_;
  std::string path_;
  std::ifstream file_;
  std::string text_;
  std::size_t size_ = 0;
  Stage stage_ = Stage::Requested;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace ovr
