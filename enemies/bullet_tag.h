// The tags by which hits are recognised.
#pragma once

#include <string_view>

namespace ovr {

inline constexpr std::string_view kBulletTag = "Bullet";

}  // namespace ovr
