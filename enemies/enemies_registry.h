#pragma once

namespace ovr {

class Registry;
// The zombie, the spawners and their helpers, with their fields and operations.
void registerEnemies(Registry& registry);

}  // namespace ovr
