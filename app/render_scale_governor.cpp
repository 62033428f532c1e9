#include "app/render_scale_governor.h"

#include <algorithm>
#include <cmath>

namespace ovr {
namespace {

// The scale on the 5 % grid, rounded to the nearest step so float error never skips one.
float onGrid(float s) { return std::round(s / RenderScaleGovernor::kStep) * RenderScaleGovernor::kStep; }

}  // namespace

float RenderScaleGovernor::floorFor(int width, int height) {
  const double pixels = static_cast<double>(width) * static_cast<double>(height);
  if (!(pixels > 0)) return kMinScale;
  const auto keeps = static_cast<float>(std::sqrt(kFloorPixels / pixels));
  return std::clamp(onGrid(keeps), kLeastScale, kMinScale);
}

void RenderScaleGovernor::setWindow(int width, int height) {
  floor_ = floorFor(width, height);
  if (scale_ < floor_) {
    scale_ = floor_;
    ++changes_;
  }
}

void RenderScaleGovernor::addFrame(double frameMs, double budgetMs) {
  times_[static_cast<size_t>(count_++)] = frameMs;
  if (count_ < kWindow) return;
  count_ = 0;
  std::array<double, kWindow> sorted = times_;
  std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
  const double median = sorted[kWindow / 2];
  if (median <= 0 || budgetMs <= 0) return;
  float next = scale_;
  if (median > budgetMs) {
    // The scale whose pixels fit the budget, rounded down onto the grid, one step at least.
    const float fits = scale_ * static_cast<float>(std::sqrt(budgetMs / median));
    next = std::min(onGrid(scale_) - kStep, std::floor(fits / kStep + 1e-4f) * kStep);
  } else if (scale_ < 1) {
    const float up = onGrid(scale_) + kStep;
    const double predicted = median * (up / scale_) * (up / scale_);
    if (predicted < kUpMargin * budgetMs) next = up;
  }
  next = std::clamp(onGrid(next), floor_, 1.0f);
  if (next != scale_) {
    scale_ = next;
    ++changes_;
  }
}

}  // namespace ovr
