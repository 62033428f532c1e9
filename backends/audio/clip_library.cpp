#include "backends/audio/clip_library.h"

#include <array>
#include <utility>

#include "backends/audio/music_tracks.h"
#include "backends/audio/report.h"
#include "backends/audio/synth_clips.h"

namespace ovr::audio {
namespace {

constexpr std::array<std::pair<std::string_view, MusicTrack>, 3> kTracks = {
    {{"music_menu", MusicTrack::Menu}, {"music_level", MusicTrack::Level}, {"music_final", MusicTrack::Final}}};

}  // namespace

ClipLibrary::ClipLibrary(DebugLog* log, std::uint64_t seed, bool audible)
    : log_(log), empty_(std::make_shared<const Clip>()), musicSeed_(seed), audible_(audible) {
  if (!audible_) {
    for (const EffectRecipe& r : effectRecipes()) add(r.name, Clip{{}, kSampleRate, r.frames()});
    for (const auto& track : kTracks) add(std::string(track.first), Clip{{}, kSampleRate, musicTrackFrames()});
    return;
  }
  for (auto& [name, clip] : synthAllClips(seed)) add(std::move(name), std::move(clip));
}

void ClipLibrary::setMusicSeed(std::uint64_t seed) {
  // Silence is the same from any seed.
  if (seed == musicSeed_ || !audible_) return;
  musicSeed_ = seed;
  for (const auto& track : kTracks) {
    auto it = clips_.find(track.first);
    if (it != clips_.end()) clips_.erase(it);
  }
}

std::shared_ptr<const Clip> ClipLibrary::find(std::string_view name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  for (std::size_t k = 0; k < kTracks.size(); ++k)
    if (kTracks[k].first == name) {
      // Each track its own seed, so the menu and the level never share a tune.
      auto clip = std::make_shared<const Clip>(synthMusic(kTracks[k].second, musicSeed_ + 10 + k));
      clips_.emplace(std::string(name), clip);
      return clip;
    }
  report(log_, "unknown clip '" + std::string(name) + "'; playing silence instead");
  return empty_;
}

bool ClipLibrary::contains(std::string_view name) const {
  if (clips_.find(name) != clips_.end()) return true;
  for (const auto& track : kTracks)
    if (track.first == name) return true;
  return false;
}

void ClipLibrary::add(std::string name, Clip clip) {
  clips_[std::move(name)] = std::make_shared<const Clip>(std::move(clip));
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size() + kTracks.size());
  for (const auto& entry : clips_) out.push_back(entry.first);
  for (const auto& track : kTracks)
    if (clips_.find(track.first) == clips_.end()) out.emplace_back(track.first);
  return out;
}

}  // namespace ovr::audio
