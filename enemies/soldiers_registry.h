#pragma once

namespace ovr {
class Registry;
// The armed soldiers and their guns, the turning mount, the manual and top-down movers and the view cone.
void registerSoldiers(Registry& registry);
}  // namespace ovr
