#include "app/progress_saver.h"

namespace ovr {

void ProgressSaver::frameBegin(World&) {
  if (notice_.empty()) return;
  // A dark copy behind it keeps it readable over sky and ground alike.
  labels_.label({18, 18}, notice_, 28, {0.0f, 0.0f, 0.0f, 0.85f});
  labels_.label({16, 16}, notice_, 28, {1.0f, 0.35f, 0.25f, 1.0f});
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
