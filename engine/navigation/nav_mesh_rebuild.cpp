#include "engine/navigation/nav_mesh_rebuild.h"

#include <utility>

#include "backends/navigation/nav_mesh_builder.h"

namespace ovr {

NavMeshRebuild::Baked NavMeshRebuild::bake(const nav::WalkableGeometry& geometry, const nav::BuildSettings& build,
                                           const nav::CrowdSettings& crowd) {
  Baked baked;
  if (geometry.triangleCount() == 0) return baked;  // nothing to walk on: agents stay off the mesh
  nav::NavMeshResult built = nav::buildNavMesh(geometry, build);
  if (!built.ok()) {
    baked.meshError = std::move(built.error);
    return baked;
  }
  baked.mesh = std::move(built.mesh);
  baked.crowd = std::make_unique<nav::NavCrowd>(*baked.mesh, crowd);
  if (!baked.crowd->isValid()) {
    baked.crowdError = baked.crowd->lastError();
    baked.crowd.reset();
  }
  return baked;
}

#ifdef OVR_NAV_BAKE_THREAD

NavMeshRebuild::~NavMeshRebuild() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void NavMeshRebuild::start(nav::WalkableGeometry& geometry, const nav::BuildSettings& build,
                           const nav::CrowdSettings& crowd) {
  if (underWay_) return;
  underWay_ = true;
  {
    std::lock_guard lock(mutex_);
    std::swap(geometry_, geometry);
    geometry.vertices.clear();
    geometry.indices.clear();
    geometry.kinds.clear();
    build_ = build;
    crowd_ = crowd;
    job_ = true;
    done_ = false;
  }
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  changed_.notify_all();
}

NavMeshRebuild::Baked NavMeshRebuild::take() {
  if (!underWay_) return {};
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return done_; });
  underWay_ = false;
  done_ = false;
  return std::exchange(baked_, {});
}

void NavMeshRebuild::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return job_ || quit_; });
    // A bake under way is finished before quitting: its mesh owns heap blocks.
    if (!job_) return;
    job_ = false;
    // The fields are the worker's until done_: start() waits for take().
    lock.unlock();
    Baked baked = bake(geometry_, build_, crowd_);
    lock.lock();
    baked_ = std::move(baked);
    done_ = true;
    changed_.notify_all();
  }
}

#else

NavMeshRebuild::~NavMeshRebuild() = default;

void NavMeshRebuild::start(nav::WalkableGeometry& geometry, const nav::BuildSettings& build,
                           const nav::CrowdSettings& crowd) {
  if (underWay_) return;
  underWay_ = true;
  baked_ = bake(geometry, build, crowd);
  geometry.vertices.clear();
  geometry.indices.clear();
  geometry.kinds.clear();
}

NavMeshRebuild::Baked NavMeshRebuild::take() {
  if (!underWay_) return {};
  underWay_ = false;
  return std::exchange(baked_, {});
}

#endif

}  // namespace ovr
