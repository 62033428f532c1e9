#include <cstdlib>
#include <iostream>

#include "app/content_folder.h"
#include "app/demo_run.h"
#include "app/headless.h"
#include "app/help_text.h"
#ifndef __EMSCRIPTEN__
#include "app/inspector_panel.h"
#endif
#include "app/options.h"
#include "app/window_app.h"
#include "app/pooled_heaps.h"

int main(int argc, char** argv) {
  ovr::usePooledHeaps();
  ovr::AppOptions options;
  try {
    options = ovr::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const ovr::UsageError& e) {
    // --help (no message) answers on standard output; a mistake goes to standard error.
    if (!*e.what()) {
      std::cout << ovr::usageText() << ovr::helpText();
      return 0;
    }
    std::cerr << "overrun: " << e.what() << "\n" << ovr::usageText();
    return 2;
  }
  if (options.version) {
    try {
      const ovr::ContentFolder content = ovr::ContentFolder::find(options.content);
      std::cout << "overrun " << OVERRUN_VERSION << "\ncontent: " << content.scenes().scenes.string() << " ("
                << content.scenes().how << ")\n";
      return 0;
    } catch (const ovr::ContentError& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }
  if (!options.headless) {
#ifdef __EMSCRIPTEN__
    // Under node (scripts/run-web) no window is drawn, so there is no panel to draw over it.
    int status = ovr::runWindow(options);
#else
    int status = ovr::runWindow(options, ovr::InspectorPanel::make);
#endif
    if (status != ovr::kNoDisplay) return status;
    // Plain `overrun` on a machine without a display shows the game at work rather than nothing.
    if (argc == 1) return ovr::playDemoWithoutDisplay(options, std::cout);
    std::cerr << "overrun: no display; running headless\n";
  }
  return ovr::runHeadless(options);
}
