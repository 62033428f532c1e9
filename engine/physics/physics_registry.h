// Registers the collider and body components with their designer fields.
#pragma once

namespace ovr {
class Registry;
void registerPhysicsComponents(Registry& registry);
}  // namespace ovr
