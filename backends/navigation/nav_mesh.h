// A baked navigation mesh (one Detour tile) and the queries the game needs
// outside the crowd: nearest point on the mesh and a path between two points.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backends/navigation/nav_heap.h"
#include "platform/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace ovr::nav {

// How far from a point (half size of the box, metres) a query looks for mesh.
inline constexpr Vec3 kDefaultSearchExtents{2.0f, 4.0f, 2.0f};

struct NavPath {
  // False when no path leads to the target: `points` then end at the nearest
  // reachable point, or are empty when the ends are not on the mesh at all.
  bool complete = false;
  std::vector<Vec3> points;
  float length = 0;
};

class NavMesh;

// A mesh or the reason there is none.
struct NavMeshResult {
  std::unique_ptr<NavMesh> mesh;
  std::string error;
  bool ok() const { return mesh != nullptr; }
};

class NavMesh : public NavHeapObject {
 public:
  // Takes ownership of Detour tile data allocated with dtAlloc (freed on failure too).
  static NavMeshResult fromDetourData(unsigned char* data, int size);

  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The point of the mesh nearest to `point` within `extents`, if any.
  std::optional<Vec3> nearestPoint(Vec3 point, Vec3 extents = kDefaultSearchExtents) const;
  // The shortest path from `from` to `to` (both snapped within `extents`).
  NavPath findPath(Vec3 from, Vec3 to, Vec3 extents = kDefaultSearchExtents) const;

  int polygonCount() const;
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;

  // Every polygon edge once, as pairs of points (from, to), for drawing the mesh.
  void polygonEdges(std::vector<Vec3>& out) const;

  // The Detour tile blob, as saved in a baked file.
  std::span<const std::uint8_t> detourData() const;
  // For the crowd, which drives Detour directly.
  dtNavMesh* detourMesh() const { return mesh_.get(); }

 private:
  struct MeshDeleter { void operator()(dtNavMesh* m) const; };
  struct QueryDeleter { void operator()(dtNavMeshQuery* q) const; };

  NavMesh(std::unique_ptr<dtNavMesh, MeshDeleter> mesh,
          std::unique_ptr<dtNavMeshQuery, QueryDeleter> query);

  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
};

}  // namespace ovr::nav
