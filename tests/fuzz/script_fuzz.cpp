// The runner's script: any bytes are split into lines and run against the real
// level, Town or Flight scene (the first byte picks it), for at most a few
// frames; a line that does not parse must stop the run with a ScriptError,
// never crash it. Lines that write files are left out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/script_runner.h"
#include "tests/fuzz/fuzz_host.h"

namespace {

constexpr std::array<const char*, 3> kScenes{"Scene3", "Town", "Flight"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ovr::fuzz::FuzzHost fuzz(OVERRUN_SCENES_DIR);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    std::vector<ovr::ScriptLine> script = ovr::parseScript(in, "fuzz.txt");
    std::erase_if(script, [](const ovr::ScriptLine& l) { return l.words[0] == "state"; });
    fuzz.world().loadSceneNow(kScenes[size == 0 ? 0 : data[0] % kScenes.size()]);
    ovr::RunnerSettings settings;
    settings.maxFrames = 20;
    ovr::ScriptRunner runner(fuzz.world(), fuzz.host->log(), settings);
    runner.run(script, "fuzz.txt");
  } catch (const ovr::ScriptError&) {
  } catch (const std::runtime_error&) {
    // A scene named by `load` that does not load.
  }
  fuzz.clear();
  return 0;
}
