// A handle to a mixer source. The generation makes a handle kept past
// destroySource() harmless: it no longer matches the reused slot.
#pragma once

#include <cstdint>

namespace ovr::audio {

struct SourceId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: never a live source

  bool valid() const { return generation != 0; }
  constexpr bool operator==(const SourceId&) const = default;
};

}  // namespace ovr::audio
