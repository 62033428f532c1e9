// The navigation backend of the browser build, until Recast/Detour can be compiled for
// it: no Debian source of the library is served, so no mesh is baked or loaded and
// every agent stands where it is. Each refusal says so, once per mesh the scene asks for.
#include <string>

#include "backends/navigation/nav_crowd.h"
#include "backends/navigation/nav_mesh_builder.h"
#include "backends/navigation/nav_mesh_file.h"

namespace ovr::nav {
namespace {

const char* const kUnavailable = "NAVIGATION: the browser build has no navigation meshes yet";

NavMeshResult unavailable() { return {nullptr, kUnavailable}; }

}  // namespace

NavMeshResult buildNavMesh(const WalkableGeometry&, const BuildSettings&) { return unavailable(); }
NavMeshResult loadNavMesh(const std::filesystem::path&) { return unavailable(); }
NavMeshResult decodeNavMesh(std::span<const std::uint8_t>) { return unavailable(); }
std::string saveNavMesh(const NavMesh&, const std::filesystem::path&) { return kUnavailable; }
std::vector<std::uint8_t> encodeNavMesh(const NavMesh&) { return {}; }
NavMeshResult NavMesh::fromDetourData(unsigned char*, int) { return unavailable(); }

// No mesh is ever made, so what follows only completes the classes.
NavMesh::~NavMesh() = default;
void NavMesh::MeshDeleter::operator()(dtNavMesh*) const {}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery*) const {}
std::optional<Vec3> NavMesh::nearestPoint(Vec3, Vec3) const { return std::nullopt; }
NavPath NavMesh::findPath(Vec3, Vec3, Vec3) const { return {}; }
int NavMesh::polygonCount() const { return 0; }
Vec3 NavMesh::boundsMin() const { return {}; }
Vec3 NavMesh::boundsMax() const { return {}; }
void NavMesh::polygonEdges(std::vector<Vec3>& out) const { out.clear(); }
std::span<const std::uint8_t> NavMesh::detourData() const { return {}; }

void NavCrowd::CrowdDeleter::operator()(dtCrowd*) const {}
NavCrowd::NavCrowd(const NavMesh&, const CrowdSettings& settings) : crowdSettings_(settings) {
  lastError_ = kUnavailable;
}
NavCrowd::~NavCrowd() = default;
AgentHandle NavCrowd::addAgent(Vec3, const AgentSettings&) { return {}; }
void NavCrowd::removeAgent(AgentHandle) {}
bool NavCrowd::setDestination(AgentHandle, Vec3) { return false; }
void NavCrowd::clearDestination(AgentHandle) {}
std::optional<Vec3> NavCrowd::destination(AgentHandle) const { return std::nullopt; }
float NavCrowd::remainingDistance(AgentHandle) const { return 0; }
AgentStatus NavCrowd::status(AgentHandle) const { return AgentStatus::Invalid; }
void NavCrowd::setEnabled(AgentHandle, bool) {}
bool NavCrowd::isEnabled(AgentHandle) const { return false; }
bool NavCrowd::warp(AgentHandle, Vec3) { return false; }
Vec3 NavCrowd::position(AgentHandle) const { return {}; }
Vec3 NavCrowd::velocity(AgentHandle) const { return {}; }
AgentSettings NavCrowd::settings(AgentHandle) const { return {}; }
bool NavCrowd::setSpeed(AgentHandle, float) { return false; }
bool NavCrowd::setAcceleration(AgentHandle, float) { return false; }
bool NavCrowd::setStoppingDistance(AgentHandle, float) { return false; }
void NavCrowd::update(float) {}
const NavCrowd::Slot* NavCrowd::find(AgentHandle) const { return nullptr; }

}  // namespace ovr::nav
