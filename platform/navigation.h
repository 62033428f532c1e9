// Navigation-mesh agents as game code sees them.
//
// A NavAgent walks its object over the scene's navigation mesh: every frame,
// before the components' first frames and per-frame steps, the engine moves
// each agent by the frame's time, writes its position into the object and
// turns the object towards its direction of travel at `angularSpeed` degrees
// per second. A destination set in a frame is planned and walked from the next
// frame on; moving the object by hand teleports the agent there (as warp()).
//
// The designer fields are read every frame, so writing speed, acceleration or
// stoppingDistance takes effect at the next frame; radius and height are fixed
// once the agent is on the mesh.
//
// Switched off (Component::setEnabled(false), or its object inactive) an agent
// stands still where it is, other agents walk through it, and its destination
// is kept: switched back on it walks on to it. setStopped(true) instead keeps
// the agent on the mesh, braking to a stand; setStopped(false) walks on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace ovr {

class NavAgent;
class Object;

// A path over the mesh. `complete` is false when the target cannot be
// reached: the points then end at the nearest reachable place, or are empty
// when the ends are not on the mesh at all.
struct NavMeshPath {
  bool complete = false;
  std::vector<Vec3> corners;
  float length = 0;
};

// Queries over the current scene's navigation mesh (Engine::service<NavigationQueries>()).
// With no mesh every query reads as "nothing there".
class NavigationQueries {
 public:
  virtual ~NavigationQueries() = default;
  // The mesh point nearest `point` within maxDistance (horizontally and vertically).
  virtual bool samplePosition(Vec3 point, float maxDistance, Vec3& onMesh) = 0;
  virtual bool calculatePath(Vec3 from, Vec3 to, NavMeshPath& path) = 0;
  // The scene's static colliders are going to change: the objects of
  // `switchedOn` will be switched on, in that order, and those of
  // `switchedOff` off (a level's next arrangement, known when the level
  // begins). The mesh of the scene as it will then be may be baked ahead, off
  // the frame. Nothing changes until the objects are switched: the change is
  // then seen and taken over as any other, and the mesh baked ahead is used
  // only if the scene's walkable geometry is exactly what it was baked from.
  virtual void bakeAhead(std::span<Object* const> switchedOn, std::span<Object* const> switchedOff) {
    (void)switchedOn;
    (void)switchedOff;
  }
};

// What an agent reaches of the engine's navigation system. The system implements it.
class NavLink {
 public:
  virtual bool setDestination(NavAgent& agent, Vec3 target) = 0;
  virtual Vec3 destination(const NavAgent& agent) const = 0;
  virtual float remainingDistance(const NavAgent& agent) const = 0;
  virtual bool isOnNavMesh(const NavAgent& agent) const = 0;
  virtual bool hasArrived(const NavAgent& agent) const = 0;
  virtual void setStopped(NavAgent& agent, bool stopped) = 0;
  virtual void resetPath(NavAgent& agent) = 0;
  virtual bool warp(NavAgent& agent, Vec3 position) = 0;
  virtual Vec3 velocity(const NavAgent& agent) const = 0;

 protected:
  ~NavLink() = default;
};

class NavAgent : public Component {
 public:
  float speed = 3.5f;            // top speed, m/s
  float acceleration = 8.0f;     // m/s^2
  float angularSpeed = 120.0f;   // degrees per second of turning towards the direction of travel
  float stoppingDistance = 0.0f; // stops once its remaining path is at or below this, metres
  float radius = 0.5f;           // metres
  float height = 2.0f;           // metres

  // Plans a walk to the mesh point nearest `target`; false, leaving the agent
  // as it was, when no mesh is near the target (or there is no mesh).
  bool setDestination(Vec3 target);
  // The destination on the mesh; the agent's own position when it has none.
  Vec3 destination() const;
  // Path length still to walk: 0 once arrived; infinity with no destination or
  // when it cannot be reached; the straight-line distance while the path is planned.
  float remainingDistance() const;
  bool hasArrived() const;
  bool isOnNavMesh() const;
  bool isStopped() const { return stopped_; }
  void setStopped(bool stopped);
  void stop() { setStopped(true); }
  void resume() { setStopped(false); }
  // Forgets the destination; the agent brakes and stands.
  void resetPath();
  // Teleports to the mesh point nearest `position`; false when none is near.
  bool warp(Vec3 position);
  // m/s, world space; zero while switched off or off the mesh.
  Vec3 velocity() const;

  void onRemoved() override { link_ = nullptr; }

 private:
  friend class NavigationAccess;
  NavLink* link_ = nullptr;
  uint32_t slot_ = 0;  // the navigation system's record, when link_ is set
  bool stopped_ = false;
};

}  // namespace ovr
