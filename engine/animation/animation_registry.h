#pragma once

namespace ovr {
class Registry;
// The humanoid rig and the third-person character controller package.
void registerAnimation(Registry& registry);
}  // namespace ovr
