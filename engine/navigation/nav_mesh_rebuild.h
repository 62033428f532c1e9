// Bakes a navigation mesh, and the crowd that walks it, away from the frame:
// a level's walls coming up change the static colliders, and a whole bake
// takes tens of frames' worth of time. The caller hands over a copy of the
// walkable geometry, goes on using the mesh it has, and takes the new one
// when it chooses to (take() waits for the bake if it is still going), so
// when the new mesh counts is the caller's choice, not the thread's timing.
//
// One worker thread, made at the first bake and kept for the next ones.
// Where there are no threads (the browser build) start() bakes at once.
#pragma once

#include <memory>
#include <string>

#include "backends/navigation/build_settings.h"
#include "backends/navigation/nav_crowd.h"
#include "backends/navigation/nav_mesh.h"
#include "backends/navigation/walkable_geometry.h"

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define OVR_NAV_BAKE_THREAD 1
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace ovr {

class NavMeshRebuild {
 public:
  // What a bake made: no mesh and no error when the geometry has nothing to walk on.
  struct Baked {
    std::unique_ptr<nav::NavMesh> mesh;
    std::unique_ptr<nav::NavCrowd> crowd;  // none when the mesh's crowd could not be made
    std::string meshError, crowdError;     // "NAV: ..."
  };

  // Bakes now, on the calling thread.
  static Baked bake(const nav::WalkableGeometry& geometry, const nav::BuildSettings& build,
                    const nav::CrowdSettings& crowd);

  // The lists a bake's geometry is kept in have room for `boxes` boxes from the start.
  explicit NavMeshRebuild(std::size_t boxes = 0) { nav::reserveBoxes(geometry_, boxes); }
  ~NavMeshRebuild();  // waits for a bake under way
  NavMeshRebuild(const NavMeshRebuild&) = delete;
  NavMeshRebuild& operator=(const NavMeshRebuild&) = delete;

  // Starts baking `geometry`, whose lists the rebuild takes and keeps until
  // the bake ends; `geometry` is given the lists of the bake before in
  // exchange, emptied, so gathering the next into them allocates nothing.
  // Only when nothing is under way.
  void start(nav::WalkableGeometry& geometry, const nav::BuildSettings& build, const nav::CrowdSettings& crowd);
  // Started and not taken yet.
  bool underWay() const { return underWay_; }
  // The bake's result, waiting for it to end.
  Baked take();

 private:
  bool underWay_ = false;
  nav::WalkableGeometry geometry_;
  nav::BuildSettings build_;
  nav::CrowdSettings crowd_;
  Baked baked_;
#ifdef OVR_NAV_BAKE_THREAD
  void work();
  std::mutex mutex_;
  std::condition_variable changed_;
  bool job_ = false, done_ = false, quit_ = false;
  std::thread worker_;
#endif
};

}  // namespace ovr
