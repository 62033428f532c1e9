#pragma once

namespace ovr {

class Registry;
// The weapons' component classes with their designer fields and operations.
void registerWeapons(Registry& registry);

}  // namespace ovr
