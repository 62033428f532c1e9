#include <cstdlib>
#include <iostream>

#include "app/headless.h"
#include "app/options.h"

int main(int argc, char** argv) {
  ovr::AppOptions options;
  try {
    options = ovr::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const ovr::UsageError& e) {
    if (*e.what()) std::cerr << "overrun: " << e.what() << "\n";
    std::cerr << ovr::usageText();
    return *e.what() ? 2 : 0;
  }
  if (!options.headless) {
    // The windowed build comes with the desktop renderer; until then every run is headless.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      std::cerr << "overrun: no display; running headless\n";
    options.headless = true;
  }
  return ovr::runHeadless(options);
}
