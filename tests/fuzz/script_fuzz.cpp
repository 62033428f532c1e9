// The runner's script: any bytes are split into lines and run against a small
// scene, for at most a few frames; a line that does not parse must stop the
// run with a ScriptError, never crash it. Lines that write files are left out.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/script_runner.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ovr::fuzz::FuzzWorld fuzz(OVERRUN_RUNNER_CONTENT_DIR);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    std::vector<ovr::ScriptLine> script = ovr::parseScript(in, "fuzz.txt");
    std::erase_if(script, [](const ovr::ScriptLine& l) { return l.words[0] == "state"; });
    fuzz.world->loadSceneNow("plain");
    ovr::RunnerSettings settings;
    settings.maxFrames = 20;
    ovr::ScriptRunner runner(*fuzz.world, fuzz.log, settings);
    runner.run(script, "fuzz.txt");
  } catch (const ovr::ScriptError&) {
  } catch (const std::runtime_error&) {
    // A scene named by `load` that does not load.
  }
  fuzz.store.deleteAll();
  return 0;
}
