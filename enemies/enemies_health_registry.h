#pragma once

namespace ovr {

class Registry;
// Enemy health, damage and lifetime components and the player's health.
void registerEnemiesHealth(Registry& registry);

}  // namespace ovr
