// The component side of agents: calls go to the navigation system that bound
// them, and read as neutral values before it has (or in a world without one).
#include <limits>

#include "engine/navigation/navigation_access.h"

namespace ovr {

bool NavAgent::setDestination(Vec3 target) { return link_ && link_->setDestination(*this, target); }
Vec3 NavAgent::destination() const { return link_ ? link_->destination(*this) : transform().position(); }
float NavAgent::remainingDistance() const {
  return link_ ? link_->remainingDistance(*this) : std::numeric_limits<float>::infinity();
}
bool NavAgent::hasArrived() const { return link_ && link_->hasArrived(*this); }
bool NavAgent::isOnNavMesh() const { return link_ && link_->isOnNavMesh(*this); }
void NavAgent::setStopped(bool stopped) {
  if (stopped == stopped_) return;
  stopped_ = stopped;
  if (link_) link_->setStopped(*this, stopped);
}
void NavAgent::resetPath() {
  if (link_) link_->resetPath(*this);
}
bool NavAgent::warp(Vec3 position) {
  if (link_) return link_->warp(*this, position);
  transform().setPosition(position);
  return false;
}
Vec3 NavAgent::velocity() const { return link_ ? link_->velocity(*this) : Vec3{}; }

}  // namespace ovr
