#include "engine/navigation/nav_mesh_rebuild.h"

#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "backends/navigation/nav_mesh_builder.h"

namespace ovr {

namespace {

NavMeshRebuild::Baked bakeMesh(const nav::WalkableGeometry& geometry, const nav::BuildSettings& build) {
  NavMeshRebuild::Baked baked;
  if (geometry.triangleCount() == 0) return baked;  // nothing to walk on: agents stay off the mesh
  nav::NavMeshResult built = nav::buildNavMesh(geometry, build);
  if (!built.ok()) {
    baked.meshError = std::move(built.error);
    return baked;
  }
  baked.mesh = std::move(built.mesh);
  return baked;
}

}  // namespace

void NavMeshRebuild::makeCrowd(Baked& baked, const nav::CrowdSettings& crowd) {
  if (!baked.mesh) return;
  baked.crowd = std::make_unique<nav::NavCrowd>(*baked.mesh, crowd);
  if (!baked.crowd->isValid()) {
    baked.crowdError = baked.crowd->lastError();
    baked.crowd.reset();
  }
}

NavMeshRebuild::Baked NavMeshRebuild::bake(const nav::WalkableGeometry& geometry, const nav::BuildSettings& build,
                                           const nav::CrowdSettings& crowd) {
  Baked baked = bakeMesh(geometry, build);
  makeCrowd(baked, crowd);
  return baked;
}

NavMeshRebuild::NavMeshRebuild(Priority priority, std::size_t boxes) : priority_(priority) {
  nav::reserveBoxes(geometry_, boxes);
#ifdef OVR_NAV_BAKE_THREAD
  if (boxes > 0) worker_ = std::thread([this] { work(); });
#endif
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

void NavMeshRebuild::start(const nav::WalkableGeometry& geometry, const nav::BuildSettings& build) {
  if (underWay_) return;
  underWay_ = true;
  {
    std::lock_guard lock(mutex_);
    geometry_ = geometry;  // into the lists' room: no allocation once they have held as much
    build_ = build;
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

void NavMeshRebuild::wait() {
  if (!underWay_) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return done_; });
}

void NavMeshRebuild::work() {
#if defined(__linux__)
  // Linux gives each thread its own nice value. At 10 the worker has about a
  // tenth of a core the frames want too: the bake still ends within a second.
  if (priority_ == Priority::Background) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return job_ || quit_; });
    // A bake under way is finished before quitting: its mesh owns heap blocks.
    if (!job_) return;
    job_ = false;
    // The fields are the worker's until done_: start() waits for take().
    lock.unlock();
    Baked baked = bakeMesh(geometry_, build_);
    lock.lock();
    baked_ = std::move(baked);
    done_ = true;
    changed_.notify_all();
  }
}

#else

NavMeshRebuild::~NavMeshRebuild() = default;

void NavMeshRebuild::wait() {}

void NavMeshRebuild::start(const nav::WalkableGeometry& geometry, const nav::BuildSettings& build) {
  if (underWay_) return;
  underWay_ = true;
  baked_ = bakeMesh(geometry, build);
}

NavMeshRebuild::Baked NavMeshRebuild::take() {
  if (!underWay_) return {};
  underWay_ = false;
  return std::exchange(baked_, {});
}

#endif

}  // namespace ovr
