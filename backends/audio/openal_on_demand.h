// OpenAL is loaded on the first call to it (openal_on_demand.cpp).
#pragma once

#include <string>

namespace ovr::audio {

// Why OpenAL could not be loaded (asking loads it); empty when it is loaded.
const std::string& openAlLoadError();

}  // namespace ovr::audio
