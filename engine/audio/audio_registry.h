// The designer names of the audio components, for scene files and the runner.
#pragma once

namespace ovr {

class Registry;

void registerAudio(Registry& registry);

}  // namespace ovr
