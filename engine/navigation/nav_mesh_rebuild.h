// Bakes a navigation mesh away from the frame: a level's walls coming up
// change the static colliders, and a whole bake takes tens of frames' worth of
// time. The caller hands over a copy of the walkable geometry, goes on using
// the mesh it has, and takes the new one when it chooses to (take() waits for
// the bake if it is still going), so when the new mesh counts is the caller's
// choice, not the thread's timing.
//
// The crowd that walks the new mesh is made by the caller once the old crowd
// is gone (makeCrowd()): a crowd holds a path for each agent it has room for,
// about a megabyte, and two at once would make a level's memory high grow
// whenever a rebuild first comes in play.
//
// One worker thread, made at the first bake and kept for the next ones (at
// a low priority for a background rebuild, where the system allows it).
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

  // Bakes the mesh and its crowd now, on the calling thread.
  static Baked bake(const nav::WalkableGeometry& geometry, const nav::BuildSettings& build,
                    const nav::CrowdSettings& crowd);
  // The crowd for a baked mesh (none, with the crowd's error, when it cannot be made).
  static void makeCrowd(Baked& baked, const nav::CrowdSettings& crowd);

  // A background rebuild's worker runs at a low priority: its mesh is wanted
  // a level later, and it should take little time from the frames.
  enum class Priority { Frame, Background };
  // The list a bake's geometry is copied into has room for `boxes` boxes from
  // the start. A rebuild given room is one that bakes in play: its worker is
  // made now, so that its first bake makes no thread in a frame.
  explicit NavMeshRebuild(Priority priority = Priority::Frame, std::size_t boxes = 0);
  ~NavMeshRebuild();  // waits for a bake under way
  NavMeshRebuild(const NavMeshRebuild&) = delete;
  NavMeshRebuild& operator=(const NavMeshRebuild&) = delete;

  // Starts baking a copy of `geometry`, kept in the rebuild's own lists (whose
  // room stays from one bake to the next) until the bake ends. Only when
  // nothing is under way.
  void start(const nav::WalkableGeometry& geometry, const nav::BuildSettings& build);
  // Started and not taken yet.
  bool underWay() const { return underWay_; }
  // The bake's mesh (no crowd yet), waiting for the bake to end.
  Baked take();
  // Waits for the bake under way to end, leaving its result to take().
  void wait();

 private:
  [[maybe_unused]] Priority priority_;  // read only where there are threads
  bool underWay_ = false;
  nav::WalkableGeometry geometry_;
  nav::BuildSettings build_;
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
