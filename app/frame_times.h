// The wall time of the window's last frames, for F3 and the summary a run of
// set length (--frames) prints at its end: the median and the 99th percentile,
// in milliseconds. Keeps the newest kKept frames; adding one allocates nothing.
#pragma once

#include <cstddef>
#include <vector>

namespace ovr {

class FrameTimes {
 public:
  static constexpr size_t kKept = 1200;  // twenty seconds at 60 frames a second

  FrameTimes() : times_(kKept), sorted_(kKept) {}
  void add(double seconds);
  size_t count() const { return count_ < kKept ? count_ : kKept; }
  size_t total() const { return count_; }
  // The frame time that `fraction` (0.5, 0.99) of the kept frames do not exceed; 0 with none kept.
  double percentileMs(double fraction);

 private:
  std::vector<double> times_, sorted_;
  size_t count_ = 0;
};

}  // namespace ovr
