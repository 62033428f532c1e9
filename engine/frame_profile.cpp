#include "engine/frame_profile.h"

#include <algorithm>
#include <cmath>

namespace ovr {

size_t FrameProfile::section(const std::string& name) {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return i;
  if (names_.size() == kMaxSections) return kMaxSections - 1;
  names_.push_back(name);
  return names_.size() - 1;
}

void FrameProfile::beginFrame() {
  at_ = (at_ + 1) % kFrames;
  ++frames_;
  for (auto& ring : times_) ring[at_] = 0;
}

void FrameProfile::add(size_t section, double milliseconds) {
  if (section < kMaxSections && frames_ > 0) times_[section][at_] += static_cast<float>(milliseconds);
}

double FrameProfile::last(size_t section) const {
  return section < kMaxSections && frames_ > 0 ? times_[section][at_] : 0.0;
}

double percentileOf(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank: the smallest value that at least `fraction` of them do not exceed.
  const double rank = std::ceil(fraction * static_cast<double>(values.size()));
  const size_t index = rank < 1 ? 0 : std::min(values.size() - 1, static_cast<size_t>(rank) - 1);
  return values[index];
}

std::vector<FrameProfile::Summary> FrameProfile::summary() const {
  std::vector<Summary> out;
  const size_t n = kept();
  std::vector<double> values;
  values.reserve(n);
  for (size_t s = 0; s < names_.size(); ++s) {
    values.clear();
    for (size_t i = 0; i < n; ++i) values.push_back(times_[s][i]);
    out.push_back({names_[s], percentileOf(values, 0.5), percentileOf(values, 0.99)});
  }
  return out;
}

}  // namespace ovr
