// Where each frame's time went, section by section (the components' steps,
// each engine system, the drawing), over the newest kFrames frames, for the
// inspector's frame panel. Recording a frame allocates nothing: the sections
// are named once, up front, and their times sit in fixed rings.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace ovr {

class FrameProfile {
 public:
  static constexpr size_t kFrames = 300;
  static constexpr size_t kMaxSections = 32;

  // The index of the section of that name, made on first use; the last
  // section's index once all kMaxSections are taken, so a caller never fails.
  size_t section(const std::string& name);
  // Starts a frame: every section's time in it begins at zero.
  void beginFrame();
  void add(size_t section, double milliseconds);
  // Frames recorded so far (kFrames at the most are kept).
  size_t frames() const { return frames_; }
  size_t kept() const { return frames_ < kFrames ? frames_ : kFrames; }

  struct Summary {
    std::string name;
    double p50 = 0, p99 = 0;  // milliseconds, over the kept frames
  };
  // Every section's median and 99th percentile, in the order they were named.
  std::vector<Summary> summary() const;
  // The time a section took in the newest frame.
  double last(size_t section) const;

 private:
  std::vector<std::string> names_;
  std::array<std::array<float, kFrames>, kMaxSections> times_{};
  size_t frames_ = 0;
  size_t at_ = kFrames - 1;  // the ring slot of the newest frame
};

// The value that `fraction` of `values` do not exceed (nearest rank); 0 when empty.
double percentileOf(std::vector<double> values, double fraction);

}  // namespace ovr
