// What a screen can be: the runner's options and its script lines take the same.
#pragma once

namespace ovr::screen_limits {

// Pixels a side: the largest drawing surface a phone's or a desktop's GL offers.
constexpr int kMaxSide = 16384;
// A pointer or touch may stray off the screen, but not beyond a screen's width again.
constexpr float kMaxPointer = 2.0f * kMaxSide;
// Dots per inch of a real screen, from an old monitor to a dense phone.
constexpr float kMinDpi = 20;
constexpr float kMaxDpi = 2000;

}  // namespace ovr::screen_limits
