// A collider's shape as world-space lines: a box's twelve edges, a sphere's
// three great circles, a capsule's end circles, sides and caps, a mesh
// collider's ground outline or box.
#pragma once

#include "backends/render/renderer.h"
#include "platform/physics.h"

namespace ovr {

void drawColliderWireframe(render::Renderer& renderer, const Collider& collider, Color colour);

}  // namespace ovr
