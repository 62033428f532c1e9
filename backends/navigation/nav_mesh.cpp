/*
 * Turns a Detour tile blob into a mesh and answers point and path queries on it. fromDetourData()
 * checks the blob, hands it to Detour and builds the query, so a NavMesh exists only with both
 * parts in place. Searches snap their points to polygons first, while bounds, edges and the saved
 * blob are read straight from the tile. The single query keeps its search state between steps, so
 * even const searches must not overlap across threads.
 */
#include "backends/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "backends/navigation/detour_convert.h"
#include "backends/navigation/detour_data_check.h"

namespace ovr::nav {
namespace {

// Search nodes for one query; enough for a 100 x 100 m level of a few thousand polygons.
constexpr int kQueryNodes = 4096;
// A route through more polygons than this is cut short; its last polygon is then not the target's,
// and findPath() reports it as incomplete.
constexpr int kMaxPathPolys = 1024;

// Only the const overload of getTile is public.
const dtMeshTile* firstTile(const dtNavMesh& mesh) { return mesh.getTile(0); }

}  // namespace

// Detour objects come from its own allocator and must go back through its free functions, not
// through delete.
void NavMesh::MeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

NavMesh::NavMesh(std::unique_ptr<dtNavMesh, MeshDeleter> mesh,
                 std::unique_ptr<dtNavMeshQuery, QueryDeleter> query)
    : mesh_(std::move(mesh)), query_(std::move(query)) {}

// Members are destroyed in reverse order, so the query goes before the mesh it points into.
NavMesh::~NavMesh() = default;

// Until init succeeds, each way out frees `data` here; from then on the mesh owns it through
// DT_TILE_FREE_DATA.
NavMeshResult NavMesh::fromDetourData(unsigned char* data, int size) {
  NavMeshResult result;
  if (data == nullptr || size <= 0) {
    dtFree(data);
    result.error = "NAV: no tile data";
    return result;
  }
  // Has to come before init, which follows the blob's counts and indices.
  result.error = checkDetourData({data, std::size_t(size)});
  if (!result.error.empty()) {
    dtFree(data);
    return result;
  }
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  // On failure Detour leaves the data with us.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    result.error = "NAV: Detour refused the tile data";
    return result;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  // No dtFree on this failure: the mesh frees the tile as it goes out of scope, and a second free
  // would corrupt the heap.
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
    result.error = "NAV: could not set up a mesh query";
    return result;
  }
  // Plain new, because the constructor is private and std::make_unique cannot reach it.
  result.mesh.reset(new NavMesh(std::move(mesh), std::move(query)));
  return result;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, Vec3 extents) const {
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(DetourVec(point).v, DetourVec(extents).v, &filter,
                                             &ref, nearest)) ||
      ref == 0 || !withinExtents(point, fromDetour(nearest), extents))
    return std::nullopt;
  return fromDetour(nearest);
}

// Works in two stages: a corridor of polygons, then the corners of the shortest line through it.
// If either end has no mesh near it, the path comes back empty and incomplete.
NavPath NavMesh::findPath(Vec3 from, Vec3 to, Vec3 extents) const {
  NavPath path;
  dtQueryFilter filter;
  DetourVec half(extents);
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  if (dtStatusFailed(query_->findNearestPoly(DetourVec(from).v, half.v, &filter, &startRef, start)) ||
      dtStatusFailed(query_->findNearestPoly(DetourVec(to).v, half.v, &filter, &endRef, end)) ||
      startRef == 0 || endRef == 0 || !withinExtents(from, fromDetour(start), extents) ||
      !withinExtents(to, fromDetour(end), extents))
    return path;

  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int polyCount = 0;
  dtStatus status = query_->findPath(startRef, endRef, start, end, &filter, polys.data(),
                                     &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return path;
  // Detour also succeeds when the target cannot be reached, giving a corridor to the closest
  // polygon it found, so success alone does not mean a complete path.
  path.complete = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
  // Moves the end onto the last polygon reached; the old end lies outside the corridor.
  if (!path.complete)
    query_->closestPointOnPoly(polys[polyCount - 1], DetourVec(to).v, end, nullptr);

  // A corridor of n polygons has n - 1 crossings plus two ends, so at most n + 1 corners: 3
  // polygons give up to 4.
  std::vector<float> corners(3 * (kMaxPathPolys + 1));
  int cornerCount = 0;
  query_->findStraightPath(start, end, polys.data(), polyCount, corners.data(), nullptr, nullptr,
                           &cornerCount, kMaxPathPolys + 1);
  path.points.reserve(std::size_t(cornerCount));
  for (int i = 0; i < cornerCount; ++i) {
    path.points.push_back(fromDetour(&corners[3 * std::size_t(i)]));
    if (i > 0) path.length += distance(path.points[std::size_t(i) - 1], path.points.back());
  }
  return path;
}

int NavMesh::polygonCount() const {
  const dtMeshTile* tile = firstTile(*mesh_);
  return tile && tile->header ? tile->header->polyCount : 0;
}

Vec3 NavMesh::boundsMin() const {
  const dtMeshTile* tile = firstTile(*mesh_);
  return tile && tile->header ? fromDetour(tile->header->bmin) : Vec3{};
}

Vec3 NavMesh::boundsMax() const {
  const dtMeshTile* tile = firstTile(*mesh_);
  return tile && tile->header ? fromDetour(tile->header->bmax) : Vec3{};
}

// A view into the tile's memory, valid only as long as this mesh lives.
std::span<const std::uint8_t> NavMesh::detourData() const {
  const dtMeshTile* tile = firstTile(*mesh_);
  if (!tile || !tile->data) return {};
  return {tile->data, std::size_t(tile->dataSize)};
}

// Replaces what `out` held; each edge adds two points.
void NavMesh::polygonEdges(std::vector<Vec3>& out) const {
  out.clear();
  const dtNavMesh& mesh = *mesh_;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
      for (int k = 0; k < poly.vertCount; ++k) {
        // An inner edge is shared with a later polygon of the tile: drawn once, by the lower.
        unsigned short next = poly.neis[k];
        // Neighbours are one-based: in polygon 5 a value of 4 means polygon 3, which has already
        // drawn the edge. Border edges (0) and links to other tiles are always drawn.
        if (next != 0 && !(next & DT_EXT_LINK) && next - 1 < p) continue;
        const float* a = &tile->verts[poly.verts[k] * 3];
        // The modulo closes the outline: in a polygon of 5, corner 4 joins corner 0.
        const float* b = &tile->verts[poly.verts[(k + 1) % poly.vertCount] * 3];
        out.push_back({a[0], a[1], a[2]});
        out.push_back({b[0], b[1], b[2]});
      }
    }
  }
}

}  // namespace ovr::nav
