/*
 * Describes NavAgent to the registry: its tuning numbers become named fields and three of its
 * argument-free calls become named operations, so these strings must stay in step with whatever
 * refers to them.
 */
#include "engine/navigation/navigation_registry.h"

#include "platform/navigation.h"
#include "platform/registry.h"

namespace ovr {

void registerNavigation(Registry& registry) {
  registry.add<NavAgent>("NavAgent")
      .field("speed", &NavAgent::speed)
      .field("acceleration", &NavAgent::acceleration)
      .field("angularSpeed", &NavAgent::angularSpeed)
      .field("stoppingDistance", &NavAgent::stoppingDistance)
      .field("radius", &NavAgent::radius)
      .field("height", &NavAgent::height)
      .op("stop", &NavAgent::stop)
      .op("resume", &NavAgent::resume)
      .op("resetPath", &NavAgent::resetPath);
}

}  // namespace ovr
