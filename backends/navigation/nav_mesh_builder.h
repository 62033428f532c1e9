// Bakes a navigation mesh from level geometry with Recast.
#pragma once

#include "backends/navigation/build_settings.h"
#include "backends/navigation/nav_mesh.h"
#include "backends/navigation/walkable_geometry.h"

namespace ovr::nav {

// Never throws on bad input: the result carries "NAV: ..." and no mesh instead.
NavMeshResult buildNavMesh(const WalkableGeometry& geometry, const BuildSettings& settings = {});

}  // namespace ovr::nav
