// The engine's navigation system: one navigation mesh and one crowd for the
// current scene, and one crowd agent per live NavAgent.
//
// The mesh is made the first time the scene needs it (its first agent, or the
// first query): loaded from the baked file scenes/<scene>.navmesh beside the
// scene's file when there is one, else baked from the scene's static
// colliders (engine/navigation/scene_geometry.h). A damaged baked file writes
// one "NAV: " line naming it and the mesh is baked instead. A scene change
// drops the mesh; agents kept across scenes join the next scene's mesh where
// they stand.
//
// Once made, the mesh follows the scene's static colliders: one coming alive
// or being removed marks it out of date, and a check at each frame's start
// (one look at each static collider) sees those switched on or off. An
// out-of-date mesh is baked again from a copy of the colliders' geometry on a
// worker thread (engine/navigation/nav_mesh_rebuild.h), so the frame that sees
// the change does not stall; the old mesh and crowd go on serving the agents
// and the queries meanwhile. The new mesh takes over at the start of a fixed
// count of frames after the change (`swapFrames`; that frame waits for the
// bake if it is still going), never when the thread happens to finish, so a
// run replays the same on any machine. Changes made while a bake is under way
// are seen once it has taken over. A change seen within two frames of the
// mesh being first made (the scene still showing its arrangement) is baked
// at once, as part of the load. The agents are put back on the new mesh
// where they stand and walk on to the destinations they had. A swap count of
// 0 bakes in the frame that sees the change.
//
// A change known beforehand (a level's next arrangement, see bakeAhead()) is
// baked ahead on a worker of its own, from the geometry the scene will have.
// The last two announced are kept (a level won announces the one after the
// next before the change it brings is seen). When
// the change comes, the geometry read from the scene is compared with it to
// the bit: if they are the same, the mesh baked ahead takes over at the same
// fixed frame (waiting for it if it is still going), with nothing left to
// bake; otherwise the change is baked as above. Either way the mesh and the
// frame it takes over in are the same. A mesh baked ahead that has not been
// used is kept across scene changes, for a scene that comes to the same
// geometry. A bake ahead starts at the frame start after it was asked for;
// one asked for as the scene began is waited for with the load's own bake
// (the change seen while the scene lays itself out). Where there are no
// threads nothing is baked ahead.
//
// The crowd moves once per frame, at the start of the frame (frameBegin),
// by the frame's scaled time: destinations set during a frame are walked from
// the next one, and agents' moved objects reach the physics world in the same
// frame's fixed steps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/navigation/build_settings.h"
#include "backends/navigation/nav_crowd.h"
#include "backends/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_rebuild.h"
#include "engine/system.h"
#include "platform/log.h"
#include "platform/navigation.h"

namespace ovr {

class Collider;
class World;

class NavigationSystem final : public EngineSystem, public NavLink, public NavigationQueries {
 public:
  // A sixth of a second at 60 frames a second: longer than a level's bake
  // (some tens of milliseconds on a desktop core, a few times that on a
  // phone's), and short enough that the zombies meet the new walls where they
  // met them when the mesh was baked in the frame. Later swaps change how the
  // crowds walk: from 30 frames on, the held-fire campaign's levels change.
  static constexpr int kSwapFrames = 10;

  explicit NavigationSystem(DebugLog& log, nav::BuildSettings build = {}, int maxAgents = 512,
                            int swapFrames = kSwapFrames);
  ~NavigationSystem() override;
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;

  // The current scene's mesh, made now if it has not been yet; none when the
  // scene has nothing to walk on.
  const nav::NavMesh* mesh();
  // Where the current scene's baked file lives (scenes/<scene>.navmesh);
  // none for a scene the catalog does not know.
  std::optional<std::filesystem::path> bakedFilePath() const;
  // Bakes the current scene's static colliders into its baked file, for tools.
  // Empty on success, otherwise "NAV: ..." naming the file.
  std::string bakeCurrentScene();
  // The current scene's mesh if it has been made; unlike mesh() this never makes one.
  const nav::NavMesh* currentMesh() const { return mesh_.get(); }
  // Whether the current mesh came from a baked file.
  bool meshFromFile() const { return fromFile_; }
  // How many times the current scene's mesh was baked again after its static
  // colliders changed (counted when the new mesh takes over).
  int rebuildCount() const { return rebuilds_; }
  // Whether a mesh for changed colliders is being baked and has not taken over yet.
  bool rebuildUnderWay() const { return rebuild_.underWay() || swapAhead_ >= 0; }
  // How many of the rebuilds that took over were a mesh baked ahead.
  int aheadTakenCount() const { return aheadTaken_; }
  // Meshes being baked ahead, or ready, for changes still to come.
  int bakedAheadWaiting() const;
  // Walking agents in the crowd now.
  int agentCount() const { return crowd_ ? crowd_->agentCount() : 0; }

  // EngineSystem
  void frameBegin(World& world) override;
  void componentAlive(Component& c) override;
  void componentRemoved(Component& c) override;
  void sceneChanged(World& world) override;

  // NavLink
  bool setDestination(NavAgent& agent, Vec3 target) override;
  Vec3 destination(const NavAgent& agent) const override;
  float remainingDistance(const NavAgent& agent) const override;
  bool isOnNavMesh(const NavAgent& agent) const override;
  bool hasArrived(const NavAgent& agent) const override;
  void setStopped(NavAgent& agent, bool stopped) override;
  void resetPath(NavAgent& agent) override;
  bool warp(NavAgent& agent, Vec3 position) override;
  Vec3 velocity(const NavAgent& agent) const override;

  // NavigationQueries
  bool samplePosition(Vec3 point, float maxDistance, Vec3& onMesh) override;
  bool calculatePath(Vec3 from, Vec3 to, NavMeshPath& path) override;
  void bakeAhead(std::span<Object* const> switchedOn, std::span<Object* const> switchedOff) override;

 private:
  struct Record {
    NavAgent* agent = nullptr;  // none: a free slot
    nav::AgentHandle handle;    // invalid until the agent is on the mesh
    bool active = true;         // as the crowd last heard
    bool hasDestination = false;
    bool reportedOffMesh = false;
    Vec3 destination;
    Vec3 written;  // the position last written into the object
    float speed = 0, acceleration = 0, stoppingDistance = 0;
    float stoppedRemaining = 0;  // what remainingDistance reads while stopped
  };

  // A static collider, and whether it is in the current mesh.
  struct StaticCollider {
    Collider* collider = nullptr;
    bool inMesh = false;
  };

  void ensureMesh(bool mayLoadFile = true);
  void dropMesh();
  bool staticCollidersChanged() const;
  void startRebuild();
  void swapInRebuild();
  void adopt(NavMeshRebuild::Baked baked);
  nav::CrowdSettings crowdSettings() const;
  void trackStaticCollider(Collider& c);
  void untrackCollider(const Collider& c);
  Record* recordOf(const NavAgent& agent);
  const Record* recordOf(const NavAgent& agent) const;
  bool join(Record& r);
  void sync(Record& r);
  void writeBack(Record& r, float dt);
  nav::AgentSettings settingsOf(const NavAgent& agent) const;

  DebugLog& log_;
  nav::BuildSettings build_;
  int maxAgents_;
  World* world_ = nullptr;
  bool meshTried_ = false;
  bool fromFile_ = false;
  std::unique_ptr<nav::NavMesh> mesh_;
  std::unique_ptr<nav::NavCrowd> crowd_;
  std::vector<Record> records_;
  std::vector<uint32_t> freeSlots_;
  static constexpr size_t kStaticsAhead = 4096;
  std::vector<StaticCollider> statics_;
  bool staticsAddedOrRemoved_ = false;  // since the mesh was made
  int rebuilds_ = 0;
  int swapFrames_;
  int framesToSwap_ = 0;  // frame starts left until the bake under way takes over
  int64_t meshMadeFrame_ = 0;  // the frame count when the mesh was first made
  int aheadTaken_ = 0;
  // A mesh baked ahead: what it is baked from, and when it was asked for. The
  // bake starts at the next frame start, so a run that ends in the frame that
  // asked (a one-frame run) neither bakes nor waits for a bake at its exit.
  // Two arrangements of a level at once (the last kill of one brings up the
  // next before the old goes), with room to spare: a level's are some tens.
  static constexpr size_t kWalkableBoxesAhead = 512;
  struct Ahead {
    nav::WalkableGeometry geometry;
    int64_t asked = 0;
    bool due = false;  // asked for; its bake not started yet
    NavMeshRebuild bake{NavMeshRebuild::Priority::Background, kWalkableBoxesAhead};  // last: its worker stops before the geometry goes
    bool held() const { return due || bake.underWay(); }
  };
  void startDue(Ahead& a);
  NavMeshRebuild::Baked takeAhead(Ahead& a, bool wanted);
  static constexpr int kAheadSlots = 2;
  [[maybe_unused]] int64_t aheadAsked_ = 0;  // read only where there are threads
  int swapAhead_ = -1;  // the slot whose mesh the change under way takes; -1: none
  nav::WalkableGeometry gathered_;  // the scene's geometry, gathered for the next bake
  nav::WalkableGeometry switched_;  // a switch's geometry, gathered to be baked ahead
  // Last: their workers stop before the members they fill go.
  NavMeshRebuild rebuild_{NavMeshRebuild::Priority::Frame, kWalkableBoxesAhead};
  Ahead ahead_[kAheadSlots];
};

}  // namespace ovr
