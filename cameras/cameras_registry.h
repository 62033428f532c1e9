#pragma once

namespace ovr {

class Registry;
// The camera components with their fields and operations.
void registerCameras(Registry& registry);

}  // namespace ovr
