// Scene and template text, as the loader reads it: any bytes must give either
// objects that then play 30 frames or a clear error, never a crash, a hang or
// a leak. Templates named in the text come from the shipped content.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "engine/scene_loader.h"
#include "tests/fuzz/fuzz_host.h"

namespace {

// Enough frames for every component's first frame, its physics steps and a few removals.
constexpr int kFrames = 30;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ovr::fuzz::FuzzHost fuzz(OVERRUN_SCENES_DIR);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    nlohmann::json doc = ovr::parseSceneText(text, "fuzz.json");
    // A template file holds one root object; a scene a list of them.
    if (doc.is_object() && !doc.contains("objects")) doc = {{"objects", nlohmann::json::array({doc})}};
    std::vector<ovr::Object*> roots = ovr::buildSceneObjects(fuzz.world(), doc, "fuzz.json");
    fuzz.world().adopt(roots);
    for (int i = 0; i < kFrames; ++i) fuzz.world().frame(ovr::fuzz::FuzzHost::kFrame);
  } catch (const std::runtime_error&) {
    // A refused file: what the fuzzer is after is anything else.
  }
  fuzz.clear();
  return 0;
}
