// How a navigation mesh is baked. The defaults suit human-sized agents on a
// level of about 100 x 100 m, baked as a single tile of 500 x 500 cells.
#pragma once

namespace ovr::nav {

struct BuildSettings {
  // The agent the mesh is carved for: the mesh keeps `agentRadius` away from
  // walls, needs `agentHeight` of head room, steps up ledges of `maxClimb`
  // and walks slopes up to `maxSlopeDegrees`. Metres and degrees.
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float maxClimb = 0.4f;
  float maxSlopeDegrees = 45.0f;

  // Voxel size across (x, z) and up (y). Half the agent radius across keeps
  // gaps one agent wide open; smaller cells cost build time and memory.
  float cellSize = 0.2f;
  float cellHeight = 0.1f;

  // Islands smaller than this many square metres are dropped (roof tops,
  // gaps between crates); regions smaller than the merge area are joined.
  float minRegionArea = 2.0f;
  float mergeRegionArea = 8.0f;

  // Outline simplification: longest edge and largest deviation from the
  // voxel outline, in metres.
  float maxEdgeLength = 12.0f;
  float maxEdgeError = 1.3f;

  // Height detail: sample spacing and the largest height error, in metres.
  float detailSampleDistance = 1.2f;
  float detailMaxError = 0.1f;

  // The bake runs on one tile; levels that need more cells than this per
  // side are refused rather than eating the phone's memory.
  int maxCellsPerSide = 4096;
};

}  // namespace ovr::nav
