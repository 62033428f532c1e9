// Registers the navigation components with their designer fields.
#pragma once

namespace ovr {

class Registry;

void registerNavigation(Registry& registry);

}  // namespace ovr
