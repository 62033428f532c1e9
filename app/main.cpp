#include <cstdlib>
#include <iostream>

#include "app/headless.h"
#include "app/options.h"
#include "app/window_app.h"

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
    int status = ovr::runWindow(options);
    if (status != ovr::kNoDisplay) return status;
    std::cerr << "overrun: no display; running headless\n";
  }
  return ovr::runHeadless(options);
}
