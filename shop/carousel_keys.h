// The shop carousels' price tables and ownership keys: entry 0 is free, 1 to 3
// are bought once; a stored key means owned (its value is never read).
#pragma once

#include <array>
#include <string_view>

namespace ovr {

inline constexpr int kCarouselEntries = 4;

inline constexpr std::array<float, kCarouselEntries> kGunPrices = {0, 20000, 40000, 80000};
inline constexpr std::array<std::string_view, kCarouselEntries> kGunKeys = {"", "SellGun1", "SellGun2", "SellGun3"};

inline constexpr std::array<int, kCarouselEntries> kCarPrices = {0, 10000, 20000, 25000};
inline constexpr std::array<std::string_view, kCarouselEntries> kCarKeys = {"", "SellCar1", "SellCar2", "SellCar3"};

// An index past either end comes round to the other end.
inline int wrapIndex(int index, int count) {
  if (index > count - 1) return 0;
  if (index < 0) return count - 1;
  return index;
}

}  // namespace ovr
