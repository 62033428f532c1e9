/*
 * Fills a Registry by passing it to the register function of each module, the engine's first and
 * then the game's. GameHost calls registerGame at the start of its constructor body, because the
 * --state-components check, the World and the --level lookup all use the filled registry. Nothing
 * is kept here: the result lives in the registry passed in.
 */
#include "app/game_registry.h"

#include "ads/ads_registry.h"
#include "backends/ads/advert_card.h"
#include "engine/animation/animation_registry.h"
#include "engine/audio/audio_registry.h"
#include "cameras/cameras_registry.h"
#include "enemies/enemies_health_registry.h"
#include "enemies/enemies_registry.h"
#include "enemies/soldiers_registry.h"
#include "flight/flight_registry.h"
#include "engine/navigation/navigation_registry.h"
#include "engine/physics/physics_registry.h"
#include "engine/render/render_registry.h"
#include "engine/vehicles/vehicles_registry.h"
#include "flow/flow_registry.h"
#include "flow/game_state.h"
#include "platform/registry.h"
#include "platform/ui.h"
#include "player/on_foot_registry.h"
#include "player/player_registry.h"
#include "shop/shop_registry.h"
#include "vehicles/cars_registry.h"
#include "weapons/weapons_registry.h"

namespace ovr {

void registerEngineComponents(Registry& registry) {
  registerRenderComponents(registry);
  registerAnimation(registry);
  registerAudio(registry);
  registerUi(registry);
  registerPhysicsComponents(registry);
  registerNavigation(registry);
  registerVehicles(registry);
  registerAdvertCard(registry);
}

// Runs the engine's list itself, so calling both functions on one registry would make every engine
// registration twice.
void registerGame(Registry& registry) {
  registerEngineComponents(registry);
  registerGlobals(registry);
  registerFlow(registry);
  registerPlayer(registry);
  registerAds(registry);
  registerShop(registry);
  registerWeapons(registry);
  registerEnemiesHealth(registry);
  registerEnemies(registry);
  registerSoldiers(registry);
  registerOnFoot(registry);
  registerCameras(registry);
  registerCars(registry);
  registerFlight(registry);
}

}  // namespace ovr
