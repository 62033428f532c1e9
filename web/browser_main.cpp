// The page's entry: the windowed game on the page's canvas, with the content, the
// configuration and the store at the paths the page provides (see page/pre.js).
#include <iostream>

#include "app/options.h"
#include "app/window_app.h"
#ifdef OVERRUN_PAGE_INSPECTOR
#include "app/inspector_panel.h"
#endif

int main() {
  ovr::AppOptions options;
  options.content = "/content";
  options.inputConfig = "/config/input.json";
  options.adsConfig = "/config/ads.json";
  // IndexedDB keeps this folder across visits (mounted and loaded before main).
  options.store = "/persist/settings.db";
#ifdef OVERRUN_PAGE_INSPECTOR
  // The page's inspector variant (index.html?inspector=1): developer keys, so F1 closes
  // and opens it again, and the inspector open from the first frame.
  options.devKeys = true;
  int status = ovr::runWindow(options, ovr::InspectorPanel::makeOpen);
#else
  int status = ovr::runWindow(options);
#endif
  if (status != 0) std::cerr << "overrun: the game could not start (status " << status << ")\n";
  return status;
}
