#pragma once

namespace ovr {
class Registry;
// The touch controls and the player's own markers.
void registerPlayer(Registry& registry);
}  // namespace ovr
