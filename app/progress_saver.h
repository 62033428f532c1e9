// Commits the store at the end of every frame and makes a failure seen: a
// frame whose commit fails keeps its writes in the store's mirror, the next
// frame tries again, and the first failure of a run of them writes one log
// line and puts "Progress can't be saved: REASON" on the screen until a
// commit lands again.
#pragma once

#include <string>
#include <vector>

#include "backends/store/sqlite_store.h"
#include "engine/system.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace ovr {

class ProgressSaver final : public EngineSystem {
 public:
  ProgressSaver(SqliteStore& store, DebugLog& log, ImmediateLabels& labels)
      : store_(store), log_(log), labels_(labels) {}

  // Draws the notice while it stands; added after the label list, which
  // empties itself at the same point of the frame.
  void frameBegin(World&) override;

  // The end of a frame: one commit of its writes.
  void afterFrame();
  // The commit before exit, waiting longer for a busy file. False, with what
  // to print in *message, when writes are left that no commit could land.
  bool finish(std::string* message);

  // The notice on screen, empty while progress is saved.
  const std::string& notice() const { return notice_; }

  // Lines shown once under the notice, for kToldSeconds of real time: what became of
  // the store at the start (set aside, or in memory only).
  void tellOnce(std::vector<std::string> lines) { told_ = std::move(lines); }
  static constexpr float kToldSeconds = 10;

 private:
  SqliteStore& store_;
  DebugLog& log_;
  ImmediateLabels& labels_;
  std::string notice_;
  std::vector<std::string> told_;
  float toldFor_ = 0;
};

}  // namespace ovr
