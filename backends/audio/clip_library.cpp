/*
 * Fills a map with synthesised sounds at construction and hands out shared, immutable clips by
 * name. A lookup that misses writes a log line and returns the one empty clip made for that
 * purpose, so callers need no null test.
 */
#include "backends/audio/clip_library.h"

#include "backends/audio/report.h"
#include "backends/audio/synth_clips.h"

namespace ovr::audio {

ClipLibrary::ClipLibrary(DebugLog* log, std::uint64_t seed) : log_(log), empty_(std::make_shared<const Clip>()) {
  for (auto& [name, clip] : synthAllClips(seed)) add(std::move(name), std::move(clip));
}

std::shared_ptr<const Clip> ClipLibrary::find(std::string_view name) const {
  // The map's transparent comparator lets the string_view be searched for directly, without
  // building a string.
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  report(log_, "unknown clip '" + std::string(name) + "'; playing silence instead");
  return empty_;
}

bool ClipLibrary::contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

void ClipLibrary::add(std::string name, Clip clip) {
  clips_[std::move(name)] = std::make_shared<const Clip>(std::move(clip));
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& entry : clips_) out.push_back(entry.first);
  return out;
}

}  // namespace ovr::audio
