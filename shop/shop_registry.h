// The shop's and the garage's component classes, with their fields and operations.
#pragma once

namespace ovr {

class Registry;

void registerShop(Registry& registry);

}  // namespace ovr
