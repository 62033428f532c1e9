#include "app/content_folder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace ovr {
namespace {

namespace fs = std::filesystem;

bool holdsScenes(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / "index.json", ec);
}

// Whether `file` lies inside `folder` (both made absolute, without symbolic links resolved away).
bool inside(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  fs::path f = fs::weakly_canonical(file, ec), d = fs::weakly_canonical(folder, ec);
  auto [end, at] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
  return end == d.end();
}

fs::path runningExecutable() {
#ifdef __EMSCRIPTEN__
  // The process is node's or the browser's, not the game's: its path says nothing.
  return {};
#endif
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

}  // namespace

std::vector<ContentFolder::Place> ContentFolder::places(const std::string& option, const char* environment,
                                                        const fs::path& executable) {
  std::vector<Place> out;
  if (!option.empty()) out.push_back({option, option, "--content"});
  if (environment && *environment) out.push_back({environment, environment, "$OVERRUN_CONTENT"});
  if (!executable.empty()) {
    fs::path installed = executable.parent_path().parent_path() / "share" / "overrun";
    out.push_back({installed, installed, "installed"});
  }
#if defined(OVERRUN_BUILD_DIR) && defined(OVERRUN_SOURCE_DIR)
  // Where the executable cannot be told (no /proc), the folders the build knows are all there is.
  if (executable.empty() || inside(executable, OVERRUN_BUILD_DIR))
    out.push_back({fs::path(OVERRUN_SOURCE_DIR) / "scenes", OVERRUN_SOURCE_DIR, "build tree"});
#endif
  return out;
}

ContentFolder ContentFolder::find(const std::string& option) {
  return ContentFolder(places(option, std::getenv("OVERRUN_CONTENT"), runningExecutable()));
}

ContentFolder::ContentFolder(std::vector<Place> places) : places_(std::move(places)) {
  std::string tried;
  for (size_t i = 0; i < places_.size(); ++i) {
    const Place& p = places_[i];
    if (holdsScenes(p.scenes)) {
      chosen_ = i;
      return;
    }
    tried += (tried.empty() ? "" : ", ") + p.scenes.string() + " (" + p.how + ")";
    // A folder asked for by name is the one to play, or none.
    if (p.how == "--content" || p.how == "$OVERRUN_CONTENT") break;
  }
  throw ContentError("overrun: no game content (a folder with index.json); tried " +
                     (tried.empty() ? std::string("nothing") : tried));
}

fs::path ContentFolder::file(const std::string& relative) const {
  std::error_code ec;
  for (const Place& p : places_)
    if (fs::exists(p.files / relative, ec)) return p.files / relative;
  return scenes().files / relative;
}

}  // namespace ovr
