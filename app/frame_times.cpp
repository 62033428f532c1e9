#include "app/frame_times.h"

#include <algorithm>
#include <cmath>

namespace ovr {

void FrameTimes::add(double seconds) { times_[count_++ % kKept] = seconds; }

double FrameTimes::percentileMs(double fraction) {
  const size_t n = count();
  if (n == 0) return 0;
  std::copy(times_.begin(), times_.begin() + static_cast<std::ptrdiff_t>(n), sorted_.begin());
  // The nearest-rank percentile: the smallest time that `fraction` of the frames do not exceed.
  const size_t rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(n)));
  const size_t at = std::min(n - 1, rank > 0 ? rank - 1 : 0);
  std::nth_element(sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(at),
                   sorted_.begin() + static_cast<std::ptrdiff_t>(n));
  return sorted_[at] * 1000.0;
}

}  // namespace ovr
