/*
 * Builds the default path of the settings file from two environment values, trying the data folder
 * first, then the home folder, and taking only absolute ones.
 */
#include "backends/store/store_path.h"

#include <cstdlib>
#include <string_view>

namespace ovr {
namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string joined(std::string_view folder, std::string_view rest) {
  std::string out(folder);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  // The root folder already ends in its only slash: "/" becomes "/overrun/settings.db", not
  // "//overrun/settings.db".
  if (out != "/") out += '/';
  out += rest;
  return out;
}

}  // namespace

std::string defaultStorePath(const char* xdgDataHome, const char* home) {
  if (isAbsolute(xdgDataHome)) return joined(xdgDataHome, "overrun/settings.db");
  if (isAbsolute(home)) return joined(home, ".local/share/overrun/settings.db");
  return {};
}

std::string defaultStorePath() {
  return defaultStorePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace ovr
