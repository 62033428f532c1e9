#pragma once

namespace ovr {

class Registry;
// The car components with their fields, operations and designer checks.
void registerCars(Registry& registry);

}  // namespace ovr
