// Automatic render scale: picks the share of the window's width and height the 3D
// scene is drawn at, so that the frame keeps within its budget (the frame-rate cap's
// frame time). Every 30 frames it takes the median frame time: over the budget it
// steps down to the scale that its pixels predict fits (frame time taken as
// proportional to the scene's pixels, the scale squared), at least 5 % and never under
// its floor; it steps back up 5 % only when that step's prediction stays under 80 % of the
// budget, so a frame near the budget does not swing between two scales.
//
// The floor is 50 %, or on a window of more than four times 640x360 the scale whose scene
// keeps 640x360's pixels (2340x1080: 30 %), so that Auto can hold the budget on a phone's
// large screen as it does on 1280x720: what the frame costs follows the scene's pixels,
// and a phone's pixels are small enough that its scene at 30 % is as fine to the eye as
// 1280x720's at 50 %.
#pragma once

#include <array>

namespace ovr {

class RenderScaleGovernor {
 public:
  static constexpr float kMinScale = 0.5f;
  static constexpr float kStep = 0.05f;
  static constexpr int kWindow = 30;
  static constexpr float kUpMargin = 0.8f;
  // The fewest scene pixels the floor keeps on a large window: 1280x720 at 50 %.
  static constexpr double kFloorPixels = 640.0 * 360.0;
  // The renderer's own least scale.
  static constexpr float kLeastScale = 0.25f;

  // The floor for a window of `width` x `height` pixels, on the 5 % grid.
  static float floorFor(int width, int height);
  // The window the scene is stretched over; a smaller one lifts a scale under its floor.
  void setWindow(int width, int height);
  float floor() const { return floor_; }

  // One frame's wall time and the budget it had, in milliseconds.
  void addFrame(double frameMs, double budgetMs);
  float scale() const { return scale_; }
  // The decisions made so far, for the bench's and the tests' reports.
  int changes() const { return changes_; }

 private:
  std::array<double, kWindow> times_{};
  int count_ = 0;
  float scale_ = 1;
  float floor_ = kMinScale;
  int changes_ = 0;
};

}  // namespace ovr
