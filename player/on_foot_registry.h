#pragma once

namespace ovr {
class Registry;
// The soldier on foot, the camera beside the platform's character, the sniper scope and the control sets.
void registerOnFoot(Registry& registry);
}  // namespace ovr
