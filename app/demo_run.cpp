#include "app/demo_run.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/content_folder.h"
#include "app/headless.h"

namespace ovr {

namespace {

namespace fs = std::filesystem;

// The installed copy keeps the demo beside the scenes; a build tree reads it from the source's scripts/.
fs::path findDemoScript(const ContentFolder& content) {
  for (const char* relative : {"demo_level1.txt", "scripts/demo_level1.txt"}) {
    fs::path p = content.file(relative);
    if (fs::is_regular_file(p)) return p;
  }
  return {};
}

// A temporary folder that goes when the run ends, whatever the run's outcome.
class DemoFolder {
 public:
  DemoFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/overrun-demo-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~DemoFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  DemoFolder(const DemoFolder&) = delete;
  DemoFolder& operator=(const DemoFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

int playDemoWithoutDisplay(const AppOptions& options, std::ostream& out) {
  fs::path script;
  try {
    script = findDemoScript(ContentFolder::find(options.content));
  } catch (const ContentError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  if (script.empty()) {
    std::cerr << "overrun: no display, and no demo_level1.txt beside the content to play headless\n";
    return 1;
  }
  DemoFolder folder;
  if (folder.path().empty()) {
    std::cerr << "overrun: no display, and no temporary folder for the demo's store (TMPDIR)\n";
    return 1;
  }
  AppOptions demo = options;
  demo.headless = true;
  demo.script = script.string();
  demo.store = (folder.path() / "demo.db").string();
  demo.state = (folder.path() / "state.json").string();
  out << "overrun: no display; playing level 1 headless (fire held from the start): " << demo.script << "\n";
  out.flush();
  const int status = runHeadless(demo);
  std::ifstream in(demo.state);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  if (status != 0 || state.is_discarded() || !state.is_object()) {
    std::cerr << "overrun: the demo stopped with status " << status << "\n";
    return status != 0 ? status : 1;
  }
  const nlohmann::json& globals = state.value("globals", nlohmann::json::object());
  const nlohmann::json& store = state.value("store", nlohmann::json::object());
  auto shown = [](const nlohmann::json& object, const char* key) {
    return object.contains(key) ? object[key].dump() : std::string("(none)");
  };
  out << "what happened:\n"
      << "  scene: " << shown(state, "scene") << "\n"
      << "  kill target: " << shown(globals, "Scoar.Scoer") << "\n"
      << "  kills: " << shown(globals, "Scoar.m_Score") << "\n"
      << "  wallet: " << shown(globals, "Cash.CashF") << "\n"
      << "  player health: " << shown(globals, "Herth.m_Haelth") << "\n"
      << "  stored LevelF1 (level 2 unlocked): " << shown(store, "LevelF1") << "\n";
  return 0;
}

}  // namespace ovr
