#include "platform/physics.h"
#include "platform/vehicles.h"

namespace ovr {
namespace {

bool underTag(const Object& o, const std::string& tag) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->compareTag(tag)) return true;
  return false;
}

}  // namespace

void RaceCheckpoints::enterCheckpoint(Object& checkpoint, Collider& entering) {
  if (checkpoints.empty()) return;
  if (!racerTag.empty() && !underTag(entering.object(), racerTag)) return;
  if (next_ >= static_cast<int>(checkpoints.size())) next_ = 0;  // the list was shortened
  // Only the checkpoint that is due counts; the others (the one just passed,
  // one skipped ahead) are ignored until the racer reaches it.
  if (checkpoints[static_cast<size_t>(next_)].get() != &checkpoint) return;
  if (++next_ == static_cast<int>(checkpoints.size())) {
    next_ = 0;
    ++laps_;
  }
}

}  // namespace ovr
