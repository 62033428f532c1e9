#include "app/headless.h"

#include <fstream>
#include <iostream>

#include "app/campaign.h"
#include "app/game_host.h"
#include "app/hot_reload.h"
#include "app/screenshot.h"
#include "engine/script_runner.h"

namespace ovr {
namespace {

std::vector<ScriptLine> readScript(const std::string& file, const std::string& name) {
  if (file.empty()) return {};
  if (file == "-") return parseScript(std::cin, name);
  std::ifstream in(file);
  if (!in) throw ScriptError("cannot open the script " + file);
  return parseScript(in, name);
}

}  // namespace

int runHeadless(const AppOptions& options) {
  std::unique_ptr<GameHost> host;
  try {
    host = std::make_unique<GameHost>(options);
  } catch (const HostError& e) {
    std::cerr << e.what() << "\n";
    return e.status();
  }
  World& world = host->world();

  RunnerSettings settings;
  settings.fps = options.fps;
  settings.maxFrames = options.frames;
  settings.state = host->stateOptions();
  // --watch: between frames the run takes in the files that changed.
  std::unique_ptr<HotReload> reload;
  if (options.watch) reload = std::make_unique<HotReload>(*host);
  ScriptRunner runner(world, host->log(), settings, [&] {
    host->saver().afterFrame();
    if (reload) reload->poll();
  });
  runner.setPointerTargets(&host->ui());

  try {
    std::string scriptName = options.script == "-" ? "stdin" : options.script;
    std::vector<ScriptLine> script = readScript(options.script, scriptName);
    host->loadFirstScene();
    if (!options.campaign.empty()) {
      CampaignOptions campaign;
      campaign.policy = campaignPolicy(options.campaign);
      campaign.firstLevel = options.firstLevel;
      campaign.lastLevel = options.lastLevel;
      for (const auto& kind : options.campaignWithout) campaign.without[static_cast<size_t>(purchaseKind(kind))] = true;
      playCampaign(world, runner, campaign, std::cout);
      const bool saved = host->finishStore();
      if (!options.state.empty() && !host->writeState(options.state, settings.state)) return 1;
      return saved ? 0 : 1;
    }
    // Without a script or a frame count the run plays ten seconds.
    if (options.script.empty() && options.frames < 0) runner.runFrames(10LL * options.fps);
    runner.run(script, scriptName);
  } catch (const HostError& e) {
    std::cerr << e.what() << "\n";
    return e.status();
  } catch (const ScriptError& e) {
    std::cerr << e.what() << "\n";
    return e.exitStatus();
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  const bool saved = host->finishStore();
  if (!options.screenshot.empty()) {
    // The scale chosen now (the settings screen may have changed it during the run);
    // automatic is full scale here, where no frame budget is measured.
    const int percent = host->renderScalePercent();
    host->rendering().setRenderScale(percent > 0 ? static_cast<float>(percent) / 100.0f : 1.0f);
    std::string shotError;
    if (!writeScreenshot(host->rendering(), {options.width, options.height}, {host->fontPath()}, options.screenshot,
                         &host->log(), shotError)) {
      std::cerr << shotError << "\n";
      return 1;
    }
  }
  if (!options.state.empty() && !host->writeState(options.state, settings.state)) return 1;
  return saved ? 0 : 1;
}

}  // namespace ovr
