#pragma once

namespace ovr {
class Registry;
// The components of the game flow: wallet, level select, loading, level set-up, score.
void registerFlow(Registry& registry);
}  // namespace ovr
