#include "engine/navigation/navigation_registry.h"

#include "platform/navigation.h"
#include "platform/registry.h"

namespace ovr {

void registerNavigation(Registry& registry) {
  registry.add<NavAgent>("NavAgent")
      .field("speed", &NavAgent::speed, ranges::nonNegative)
      .field("acceleration", &NavAgent::acceleration, ranges::nonNegative)
      .field("angularSpeed", &NavAgent::angularSpeed, ranges::nonNegative)
      .field("stoppingDistance", &NavAgent::stoppingDistance, ranges::nonNegative)
      .field("radius", &NavAgent::radius, ranges::positive)
      .field("height", &NavAgent::height, ranges::positive)
      .op("stop", &NavAgent::stop)
      .op("resume", &NavAgent::resume)
      .op("resetPath", &NavAgent::resetPath);
}

}  // namespace ovr
