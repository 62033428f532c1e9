// Every component class and global of the game, registered once for the
// scene loader, the runner and the state.
#pragma once

namespace ovr {
class Registry;
void registerGame(Registry& registry);
// Only the engine's own components (render, audio, UI, physics, navigation,
// wheels and vehicle packages, the advert card), which registerGame includes.
void registerEngineComponents(Registry& registry);
}  // namespace ovr
