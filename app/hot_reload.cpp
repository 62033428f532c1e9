#include "app/hot_reload.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/game_host.h"
#include "backends/ads/ad_config.h"
#include "engine/input_config.h"

namespace ovr {
namespace {

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && (a == b || std::filesystem::equivalent(a, b, ec));
}

}  // namespace

HotReload::HotReload(GameHost& host, double quietSeconds, std::function<double()> clock)
    : host_(host), quietSeconds_(quietSeconds), clock_(std::move(clock)), scenes_(host.content().scenes().scenes), templates_(scenes_ / "templates"), meshes_(scenes_ / "meshes") {
  const AppOptions& o = host.options();
  inputFile_ = o.inputConfig.empty() ? host.content().file("config/input.json") : std::filesystem::path(o.inputConfig);
  adsFile_ = o.adsConfig.empty() ? host.content().file("config/ads.json") : std::filesystem::path(o.adsConfig);
  std::vector<std::filesystem::path> folders{scenes_, templates_, meshes_, inputFile_.parent_path(), adsFile_.parent_path()};
  std::vector<std::filesystem::path> watched;
  for (const auto& f : folders) {
    std::error_code ec;
    const auto folder = std::filesystem::weakly_canonical(f, ec);
    if (std::find(watched.begin(), watched.end(), folder) != watched.end()) continue;
    watched.push_back(folder);
    std::string error;
    if (!watcher_.watch(folder, error)) host.log().line("reload: " + error);
  }
  if (!clock_)
    clock_ = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
  host.log().line("reload: watching " + scenes_.string());
}

bool HotReload::poll() {
  const auto currentScene = host_.world().catalog().scenePath(host_.world().activeSceneName());
  bool any = false;
  for (const std::filesystem::path& file : watcher_.changed()) {
    const auto folder = file.parent_path();
    bool* wants = nullptr;
    if (sameFile(file, inputFile_)) wants = &input_;
    else if (sameFile(file, adsFile_)) wants = &ads_;
    else if (file.extension() == ".mesh" && sameFile(folder, meshes_)) wants = &models_;
    else if (file.extension() == ".json" && sameFile(folder, templates_)) wants = &scene_;
    else if (currentScene && sameFile(file, *currentScene)) wants = &scene_;
    if (!wants) continue;
    *wants = true;
    any = true;
  }
  const double now = clock_();
  if (any) lastChange_ = now;
  if (!(scene_ || models_ || input_ || ads_) || now - lastChange_ < quietSeconds_) return false;
  if (std::exchange(input_, false)) reloadInput();
  if (std::exchange(ads_, false)) reloadAds();
  const bool models = std::exchange(models_, false);
  if (models) reloadModels();
  // Models are read when the scene's objects are drawn: a new model shows with the scene as loaded again.
  if (std::exchange(scene_, false) || models) reloadScene();
  return true;
}

void HotReload::refused(const std::string& fault) {
  fault_ = fault;
  host_.log().line("reload: refused: " + fault);
}

void HotReload::reloadScene() {
  World& world = host_.world();
  // The camera stays where the developer had it, whatever the scene file says.
  Object* camera = world.findWithTag("MainCamera");
  const std::string cameraPath = camera ? camera->path() : std::string();
  const Vec3 position = camera ? camera->transform().position() : Vec3{};
  const Quat rotation = camera ? camera->transform().rotation() : Quat{};
  if (!settled(world.activeSceneName(), [&] { world.reloadScene(); }) || cameraPath.empty()) return;
  if (Object* again = world.find(cameraPath)) {
    again->transform().setPosition(position);
    again->transform().setRotation(rotation);
  }
}

void HotReload::reloadModels() {
  RenderSystem& rendering = host_.rendering();
  rendering.models().open(meshes_);
  // The renderer takes the models again from the library as it opens now.
  if (render::Renderer* r = rendering.renderer()) rendering.setRenderer(r);
  host_.log().line("reload: models");
}

bool HotReload::settled(const std::string& what, const std::function<void()>& read) {
  try {
    read();
  } catch (const std::exception& e) {
    refused(e.what());
    return false;
  }
  fault_.clear();
  ++reloads_;
  host_.log().line("reload: " + what);
  return true;
}

void HotReload::reloadInput() {
  settled("input settings", [&] {
    host_.world().inputState().configure(inputConfigForRun(inputFile_.string(), host_.log()));
  });
}

void HotReload::reloadAds() {
  settled("advert settings", [&] { host_.ads().setConfig(loadAdConfig(adsFile_.string())); });
}

}  // namespace ovr
