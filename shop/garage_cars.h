// The garage's ten cars: car 0 is free; cars 1 to 9 have a list price that a
// stored price key replaces (a bought car's key holds 0). Keys 8 and 9 are
// spelled "Paner82" and "Paner91".
#pragma once

#include <array>
#include <string_view>

namespace ovr {

inline constexpr int kGarageCars = 10;

inline constexpr std::array<float, kGarageCars> kGaragePrices = {0,    1000, 1010, 1150, 1150,
                                                                 1200, 1600, 1700, 1800, 2000};
inline constexpr std::array<std::string_view, kGarageCars> kGaragePriceKeys = {
    "", "Paner1", "Paner2", "Paner3", "Paner4", "Paner5", "Paner6", "Paner7", "Paner82", "Paner91"};

// The selection keys: car 1 is remembered in "Wheel1" (which the garage opens
// at), cars 2 to 9 in "Wheel2" (which nothing reads).
inline constexpr std::string_view kWheel1Key = "Wheel1";
inline constexpr std::string_view kWheel2Key = "Wheel2";

}  // namespace ovr
