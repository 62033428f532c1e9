// Registers the wheel and vehicle package components with their designer fields.
#pragma once

namespace ovr {

class Registry;

void registerVehicles(Registry& registry);

}  // namespace ovr
