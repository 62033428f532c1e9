// Registers the render components (Camera, MeshRenderer, Light, LineRenderer,
// ParticleEffect, AnimatorPose) with their designer fields and operations.
#pragma once

namespace ovr {

class Registry;

void registerRenderComponents(Registry& registry);

}  // namespace ovr
