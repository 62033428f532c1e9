// Automatic render scale: picks the share of the window's width and height the 3D
// scene is drawn at, so that the frame keeps within its budget (the frame-rate cap's
// frame time). Every 30 frames it takes the median frame time: over the budget it
// steps down to the scale that its pixels predict fits (frame time taken as
// proportional to the scene's pixels, the scale squared), at least 5 % and never under
// 50 %; it steps back up 5 % only when that step's prediction stays under 80 % of the
// budget, so a frame near the budget does not swing between two scales.
#pragma once

#include <array>

namespace ovr {

class RenderScaleGovernor {
 public:
  static constexpr float kMinScale = 0.5f;
  static constexpr float kStep = 0.05f;
  static constexpr int kWindow = 30;
  static constexpr float kUpMargin = 0.8f;

  // One frame's wall time and the budget it had, in milliseconds.
  void addFrame(double frameMs, double budgetMs);
  float scale() const { return scale_; }
  // The decisions made so far, for the bench's and the tests' reports.
  int changes() const { return changes_; }

 private:
  std::array<double, kWindow> times_{};
  int count_ = 0;
  float scale_ = 1;
  int changes_ = 0;
};

}  // namespace ovr
