// Every component class and global of the game, registered once for the
// scene loader, the runner and the state.
#pragma once

namespace ovr {
class Registry;
void registerGame(Registry& registry);
}  // namespace ovr
