#include "backends/navigation/nav_mesh_builder.h"

#include "backends/navigation/nav_heap.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/navigation/detour_convert.h"
#include "backends/navigation/nav_heap.h"

namespace ovr::nav {
namespace {

// Keeps Recast's own error text so a failed bake says why.
class RecastLog : public rcContext {
 public:
  RecastLog() : rcContext(true) {}
  std::string lastError;

 protected:
  // A later error replaces an earlier one, so the last one logged is what failed() appends;
  // warnings and progress are dropped.
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) lastError.assign(msg, std::size_t(len));
  }
};

// Owns one Recast object and frees it at scope end. Copying is deleted because two owners would
// free the same pointer twice. After a failed allocation p is null, so test it before
// dereferencing.
template <typename T, void (*Free)(T*)>
struct RecastPtr {
  T* p = nullptr;
  explicit RecastPtr(T* ptr) : p(ptr) {}
  ~RecastPtr() { Free(p); }
  RecastPtr(const RecastPtr&) = delete;
  RecastPtr& operator=(const RecastPtr&) = delete;
  T* operator->() const { return p; }
  T& operator*() const { return *p; }
};

bool positive(float v) { return std::isfinite(v) && v > 0; }

// Returns the first problem found, or an empty string. Cell size and height must be above 0
// because configFor divides by them.
std::string checkSettings(const BuildSettings& s) {
  if (!positive(s.agentRadius)) return "NAV: agent radius must be above 0";
  if (!positive(s.agentHeight)) return "NAV: agent height must be above 0";
  if (!std::isfinite(s.maxClimb) || s.maxClimb < 0) return "NAV: max climb must be 0 or more";
  if (!std::isfinite(s.maxSlopeDegrees) || s.maxSlopeDegrees < 0 || s.maxSlopeDegrees >= 90)
    return "NAV: max slope must be in [0, 90) degrees";
  if (!positive(s.cellSize) || !positive(s.cellHeight)) return "NAV: cell size and height must be above 0";
  if (!positive(s.maxEdgeError) || !positive(s.detailMaxError) || !positive(s.detailSampleDistance))
    return "NAV: edge error and detail settings must be above 0";
  if (s.minRegionArea < 0 || s.mergeRegionArea < 0 || s.maxEdgeLength < 0)
    return "NAV: region areas and edge length must be 0 or more";
  return {};
}

// Recast looks vertices up by index without a range check, so a bad index has to be stopped here.
// A vertex that is not finite would spoil the bounds and the grid size.
std::string checkGeometry(const WalkableGeometry& g) {
  if (g.vertices.empty() || g.indices.empty()) return "NAV: geometry is empty";
  if (g.indices.size() % 3 != 0) return "NAV: index count is not a multiple of 3";
  if (!g.kinds.empty() && g.kinds.size() != g.triangleCount())
    return "NAV: " + std::to_string(g.kinds.size()) + " surface kinds for " +
           std::to_string(g.triangleCount()) + " triangles";
  for (std::uint32_t i : g.indices)
    if (i >= g.vertices.size())
      return "NAV: index " + std::to_string(i) + " is past the " + std::to_string(g.vertices.size()) +
             " vertices";
  for (const Vec3& v : g.vertices)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      return "NAV: geometry has a vertex that is not finite";
  return {};
}

// Rounds against the agent: height and radius up, climb down. With cells of 0.25, height 1.8 gives
// ceil(7.2) = 8, climb 0.4 gives floor(1.6) = 1 and radius 0.6 gives ceil(2.4) = 3.
rcConfig configFor(const BuildSettings& s, const float* bmin, const float* bmax) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.maxSlopeDegrees;
  c.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
  c.walkableClimb = int(std::floor(s.maxClimb / s.cellHeight));
  c.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
  c.maxEdgeLen = int(s.maxEdgeLength / s.cellSize);
  c.maxSimplificationError = s.maxEdgeError;
  float cellArea = s.cellSize * s.cellSize;
  // Recast counts regions in cells: an area of 8 at cell size 0.5 is 8 / 0.25 = 32.
  c.minRegionArea = int(s.minRegionArea / cellArea);
  c.mergeRegionArea = int(s.mergeRegionArea / cellArea);
  c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // 0 switches height sampling off. At cell size 0.5, a distance of 0.4 is under 0.45 and becomes
  // 0, while 0.5 is kept.
  c.detailSampleDist = s.detailSampleDistance < 0.9f * s.cellSize ? 0 : s.detailSampleDistance;
  c.detailSampleMaxError = s.detailMaxError;
  rcVcopy(c.bmin, bmin);
  rcVcopy(c.bmax, bmax);
  // Head room above the highest triangle, so a floor at the top still gets its spans.
  c.bmax[1] += s.agentHeight;
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

std::string failed(const char* stage, const RecastLog& log) {
  std::string msg = std::string("NAV: mesh build failed at ") + stage;
  if (!log.lastError.empty()) msg += " (" + log.lastError + ")";
  return msg;
}

}  // namespace

NavMeshResult buildNavMesh(const WalkableGeometry& geometry, const BuildSettings& settings) {
  NavMeshResult result;
  result.error = checkGeometry(geometry);
  if (result.error.empty()) result.error = checkSettings(settings);
  if (!result.error.empty()) return result;

  // The bake's scratch comes from the navigation heap, as Recast's own does.
  NavVector<float> verts;
  verts.reserve(geometry.vertices.size() * 3);
  for (const Vec3& v : geometry.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  NavVector<int> tris(geometry.indices.begin(), geometry.indices.end());
  const int nverts = int(geometry.vertices.size());
  const int ntris = int(geometry.triangleCount());

  float bmin[3], bmax[3];
  rcCalcBounds(verts.data(), nverts, bmin, bmax);
  rcConfig cfg = configFor(settings, bmin, bmax);
  if (cfg.width > settings.maxCellsPerSide || cfg.height > settings.maxCellsPerSide) {
    result.error = "NAV: level needs " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                   " cells, more than " + std::to_string(settings.maxCellsPerSide) +
                   " per side; raise the cell size";
    return result;
  }

  RecastLog log;
  RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!solid.p || !rcCreateHeightfield(&log, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    result.error = failed("the height field", log);
    return result;
  }
  NavVector<unsigned char> areas(std::size_t(ntris), 0);
  rcMarkWalkableTriangles(&log, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
  for (std::size_t i = 0; i < geometry.kinds.size(); ++i)
    if (geometry.kinds[i] == SurfaceKind::Obstacle) areas[i] = RC_NULL_AREA;
  if (std::none_of(areas.begin(), areas.end(), [](unsigned char a) { return a != RC_NULL_AREA; })) {
    result.error = "NAV: no walkable triangles (ground must be flat enough and wound clockwise seen from above)";
    return result;
  }
  if (!rcRasterizeTriangles(&log, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb)) {
    result.error = failed("rasterising", log);
    return result;
  }
  rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&log, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!compact.p || !rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) ||
      !rcErodeWalkableArea(&log, cfg.walkableRadius, *compact) || !rcBuildDistanceField(&log, *compact) ||
      !rcBuildRegions(&log, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    result.error = failed("the regions", log);
    return result;
  }
  RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (!contours.p || !rcBuildContours(&log, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    result.error = failed("the contours", log);
    return result;
  }
  RecastPtr<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
  if (!poly.p || !rcBuildPolyMesh(&log, *contours, cfg.maxVertsPerPoly, *poly)) {
    result.error = failed("the polygons", log);
    return result;
  }
  if (poly->npolys == 0) {
    result.error = "NAV: no walkable area is left once the agent radius and height are taken into account";
    return result;
  }
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail.p ||
      !rcBuildPolyMeshDetail(&log, *poly, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    result.error = failed("the height detail", log);
    return result;
  }
  for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = kWalkablePolyFlag;

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    result.error = "NAV: Detour could not pack the mesh (more than 65535 vertices? raise the cell size)";
    return result;
  }
  return NavMesh::fromDetourData(data, size);
}

}  // namespace ovr::nav
