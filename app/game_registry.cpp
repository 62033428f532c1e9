#include "app/game_registry.h"

#include "engine/audio/audio_registry.h"
#include "engine/render/render_registry.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace ovr {

void registerGame(Registry& registry) {
  // The game's subsystems add their registration calls here as they arrive.
  registerRenderComponents(registry);
  registerAudio(registry);
  registerUi(registry);
}

}  // namespace ovr
