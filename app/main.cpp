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
#include "backends/navigation/nav_heap.h"
#include "backends/physics/bullet_heap.h"
#include "backends/store/sqlite_heap.h"

int main(int argc, char** argv) {
  // Before anything reaches Bullet: bullets spawned every frame then reuse the memory of those removed.
  ovr::physics::usePooledBulletHeap();
  // The same for SQLite before the store opens (a save in play reuses the last
  // one's memory), and for Recast and Detour (a mesh rebuilt in play, the last build's).
  ovr::usePooledSqliteHeap();
  ovr::nav::usePooledNavigationHeap();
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
