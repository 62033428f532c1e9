// Checks a Detour tile blob before Detour touches it: Detour trusts its
// counts and indices, so a damaged file would otherwise read out of bounds.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ovr::nav {

// Empty when the blob is a sound single tile; otherwise what is wrong with it.
std::string checkDetourData(std::span<const std::uint8_t> data);

}  // namespace ovr::nav
