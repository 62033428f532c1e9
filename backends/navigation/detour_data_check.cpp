/*
 * Validates a tile blob in steps: first the header's magic, version and counts, then the size
 * those counts imply, and only then the polygon, detail and bounding volume records. The order
 * matters, because each later step reads at offsets worked out from numbers an earlier step has
 * accepted. The first problem found ends the check and comes back as text.
 */
#include "backends/navigation/detour_data_check.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cstring>

namespace ovr::nav {
namespace {

// Rounds up to a multiple of 4: 13 becomes 16, and 16 stays 16.
std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// Laid out as dtNavMesh::addTile expects it.
struct TileLayout {
  // Byte offsets from the start of the blob; `total` is where the last section ends.
  std::size_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMesh, total;
};

// Starts each section where the padded one before it ended, so 3 vertices (36 bytes) put `polys`
// 36 bytes after `verts`. Counts must not be negative here: the cast to size_t would turn -1 into
// a huge size.
TileLayout layoutOf(const dtMeshHeader& h) {
  TileLayout l{};
  std::size_t at = align4(sizeof(dtMeshHeader));
  l.verts = at;        at += align4(sizeof(float) * 3 * std::size_t(h.vertCount));
  l.polys = at;        at += align4(sizeof(dtPoly) * std::size_t(h.polyCount));
  l.links = at;        at += align4(sizeof(dtLink) * std::size_t(h.maxLinkCount));
  l.detailMeshes = at; at += align4(sizeof(dtPolyDetail) * std::size_t(h.detailMeshCount));
  l.detailVerts = at;  at += align4(sizeof(float) * 3 * std::size_t(h.detailVertCount));
  l.detailTris = at;   at += align4(4 * std::size_t(h.detailTriCount));
  l.bvTree = at;       at += align4(sizeof(dtBVNode) * std::size_t(h.bvNodeCount));
  l.offMesh = at;      at += align4(sizeof(dtOffMeshConnection) * std::size_t(h.offMeshConCount));
  l.total = at;
  return l;
}

// Copies the bytes out, since the span does not promise the alignment T needs. The caller makes
// sure the whole T lies inside the data.
template <typename T>
T readAt(std::span<const std::uint8_t> data, std::size_t offset) {
  T value;
  std::memcpy(&value, data.data() + offset, sizeof(T));
  return value;
}

std::string checkPolygons(std::span<const std::uint8_t> data, const dtMeshHeader& h,
                          const TileLayout& l) {
  for (int i = 0; i < h.polyCount; ++i) {
    auto poly = readAt<dtPoly>(data, l.polys + sizeof(dtPoly) * std::size_t(i));
    // An off-mesh connection is just its two end points; a surface polygon needs at least a
    // triangle.
    int fewest = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION ? 2 : 3;
    if (poly.vertCount < fewest || poly.vertCount > DT_VERTS_PER_POLYGON)
      return "NAV: polygon " + std::to_string(i) + " has a bad vertex count";
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= h.vertCount)
        return "NAV: polygon " + std::to_string(i) + " names a vertex out of range";
      bool external = (poly.neis[j] & DT_EXT_LINK) != 0;
      // Neighbours are stored one-based, with 0 for none, so a value equal to polyCount is still
      // valid: of 10 polygons, 10 names polygon 9.
      if (!external && poly.neis[j] > h.polyCount)
        return "NAV: polygon " + std::to_string(i) + " names a neighbour out of range";
    }
    if (i >= h.detailMeshCount) continue;
    auto detail = readAt<dtPolyDetail>(data, l.detailMeshes + sizeof(dtPolyDetail) * std::size_t(i));
    if (std::size_t(detail.vertBase) + detail.vertCount > std::size_t(h.detailVertCount) ||
        std::size_t(detail.triBase) + detail.triCount > std::size_t(h.detailTriCount))
      return "NAV: detail mesh " + std::to_string(i) + " reaches past its arrays";
    for (int t = 0; t < detail.triCount; ++t)
      for (int k = 0; k < 3; ++k) {
        // A detail triangle takes four bytes, three corner indices and one of flags, hence the
        // stride of 4 with three reads.
        std::uint8_t index = data[l.detailTris + 4 * (std::size_t(detail.triBase) + t) + k];
        // Low indices name the polygon's own corners and the rest its extra detail vertices: 5
        // corners and 2 extras allow 0 to 6.
        if (index >= poly.vertCount + detail.vertCount)
          return "NAV: detail triangle of polygon " + std::to_string(i) + " names a vertex out of range";
      }
  }
  return {};
}

std::string checkBvTree(std::span<const std::uint8_t> data, const dtMeshHeader& h,
                        const TileLayout& l) {
  for (int i = 0; i < h.bvNodeCount; ++i) {
    auto node = readAt<dtBVNode>(data, l.bvTree + sizeof(dtBVNode) * std::size_t(i));
    // A leaf holds a polygon index; a negative value is a jump forward past a subtree. Node 3 with
    // -4 leads to node 7, and landing exactly on bvNodeCount ends the walk. INT32_MIN is refused
    // because its negation does not fit an int.
    bool bad = node.i >= 0 ? node.i >= h.polyCount
                           : (node.i == INT32_MIN || std::int64_t(i) - node.i > h.bvNodeCount);
    if (bad) return "NAV: bounding volume node " + std::to_string(i) + " is out of range";
  }
  return {};
}

}  // namespace

std::string checkDetourData(std::span<const std::uint8_t> data) {
  if (data.size() < sizeof(dtMeshHeader)) return "NAV: tile data is shorter than its header";
  auto h = readAt<dtMeshHeader>(data, 0);
  if (h.magic != DT_NAVMESH_MAGIC) return "NAV: tile data has a wrong Detour magic";
  if (h.version != DT_NAVMESH_VERSION)
    return "NAV: tile data has Detour version " + std::to_string(h.version) + ", expected " +
           std::to_string(DT_NAVMESH_VERSION);
  if (h.polyCount < 0 || h.vertCount < 0 || h.maxLinkCount < 0 || h.detailMeshCount < 0 ||
      h.detailVertCount < 0 || h.detailTriCount < 0 || h.bvNodeCount < 0 || h.offMeshConCount < 0)
    return "NAV: tile data has negative counts";
  if (h.detailMeshCount > h.polyCount || h.offMeshBase < 0 || h.offMeshBase > h.polyCount)
    return "NAV: tile data counts do not agree";
  TileLayout layout = layoutOf(h);
  // The match must be exact, so surplus bytes at the end are refused as well as missing ones.
  if (layout.total != data.size())
    return "NAV: tile data is " + std::to_string(data.size()) + " bytes, its header describes " +
           std::to_string(layout.total);
  if (auto e = checkPolygons(data, h, layout); !e.empty()) return e;
  return checkBvTree(data, h, layout);
}

}  // namespace ovr::nav
