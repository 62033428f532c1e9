#include "app/progress_saver.h"

#include "engine/world.h"

namespace ovr {

namespace {

// A dark copy behind it keeps it readable over sky and ground alike.
void shadowed(ImmediateLabels& labels, Vec2 at, const std::string& text, int size) {
  labels.label({at.x + 2, at.y + 2}, text, size, {0.0f, 0.0f, 0.0f, 0.85f});
  labels.label(at, text, size, {1.0f, 0.35f, 0.25f, 1.0f});
}

}  // namespace

void ProgressSaver::frameBegin(World& world) {
  float y = 16;
  if (!notice_.empty()) {
    shadowed(labels_, {16, y}, notice_, 28);
    y += 40;
  }
  if (told_.empty()) return;
  for (const std::string& line : told_) {
    shadowed(labels_, {16, y}, line, 22);
    y += 30;
  }
  // Real time: a paused game or one in the background still lets the lines go.
  toldFor_ += world.time().unscaledDeltaTime;
  if (toldFor_ >= kToldSeconds) told_.clear();
}

void ProgressSaver::afterFrame() {
  if (store_.commitFrame()) {
    if (!notice_.empty()) {
      log_.line("STORE: progress is saved again in " + store_.path());
      notice_.clear();
    }
    return;
  }
  // Reported once however many frames fail in a row; every frame still retries.
  if (!notice_.empty()) return;
  log_.line(store_.lastError() + "; the game keeps it and tries again every frame");
  notice_ = "Progress can't be saved: " + store_.lastReason();
}

bool ProgressSaver::finish(std::string* message) {
  if (store_.commitLast()) return true;
  *message = "overrun: progress can't be saved to " + store_.path() + ": " + store_.lastReason();
  return false;
}

}  // namespace ovr
