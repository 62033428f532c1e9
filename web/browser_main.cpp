// The page's entry: the windowed game on the page's canvas, with the content, the
// configuration and the store at the paths the page provides (see page/pre.js).
#include <iostream>

#include "app/options.h"
#include "app/window_app.h"

int main() {
  ovr::AppOptions options;
  options.content = "/content";
  options.inputConfig = "/config/input.json";
  options.adsConfig = "/config/ads.json";
  // IndexedDB keeps this folder across visits (mounted and loaded before main).
  options.store = "/persist/settings.db";
  int status = ovr::runWindow(options);
  if (status != 0) std::cerr << "overrun: the game could not start (status " << status << ")\n";
  return status;
}
