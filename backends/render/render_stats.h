// What the last frame cost, for tests, benchmarks and an on-screen counter.
#pragma once

namespace ovr::render {

struct RenderStats {
  int drawCalls = 0;       // every glDraw* call of the frame, 3D and overlay, the shadow pass's too
  int shadowDrawCalls = 0; // of which the sun's depth pass
  int meshObjects = 0;     // drawMesh calls
  int meshBatches = 0;     // distinct (mesh, material) pairs
  int triangles = 0;       // 3D mesh triangles
  int lineSegments = 0;
  int particles = 0;
  int pointLights = 0;     // point lights used (at most kMaxPointLights)
  int overlayVertices = 0;
  int sceneWidth = 0, sceneHeight = 0;  // the pixels the 3D scene was drawn at (the render scale)
};

}  // namespace ovr::render
