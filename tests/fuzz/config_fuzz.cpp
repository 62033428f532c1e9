// The input and advert settings files: any bytes give a configuration or a
// clear error. One harness per reader, chosen at build time.
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(FUZZ_INPUT_CONFIG)
#include "engine/input_config.h"
#else
#include "backends/ads/ad_config.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
#if defined(FUZZ_INPUT_CONFIG)
    ovr::parseInputConfig(text, "input.json");
  } catch (const ovr::InputConfigError&) {
#else
    ovr::parseAdConfig(text, "ads.json");
  } catch (const ovr::AdConfigError&) {
#endif
  }
  return 0;
}
