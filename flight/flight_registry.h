#pragma once

namespace ovr {
class Registry;
// The flight model: wings and their curves, surfaces, engine, the aircraft, its display and stores.
void registerFlight(Registry& registry);
}  // namespace ovr
