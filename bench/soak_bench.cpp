// A long session: 30 game minutes of level 1 with the fire button held and the
// level loaded again after every 45 seconds (40 loads), with the store committed
// after every frame as in the game. Prints the resident memory at the start
// and the end, the object count and the store's size; it passes (exit 0) when
// the resident memory in use grew by less than 1 MB after the first load
// settled.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/game_host.h"
#include "weapons/buttenFier.h"

namespace ovr {
namespace {

constexpr int kFps = 60;
constexpr int kMinutes = 30;
constexpr int kLoads = 40;
constexpr double kAllowedGrowthMb = 1.0;

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Resident memory once the allocator has handed back the free memory it keeps
// (freed by a load, not yet reused): what is left is memory still in use.
double residentInUseMb() {
  malloc_trim(0);
  return residentMb();
}

std::uintmax_t storeBytes(const std::string& path) {
  std::uintmax_t total = 0;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ignored;
    const auto size = std::filesystem::file_size(path + suffix, ignored);
    if (!ignored) total += size;
  }
  return total;
}

// Objects by name, to show what accumulates when the count grows.
std::map<std::string, int> countsByName(const World& world) {
  std::map<std::string, int> counts;
  for (const auto& o : world.objects())
    if (o) ++counts[o->name()];
  return counts;
}

int run() {
  AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = 1;
  options.store = (std::filesystem::temp_directory_path() / "overrun_soak_bench.db").string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(options.store + suffix);
  GameHost host(options);
  // Level 1 is won early and its key stored every frame after: a line each.
  host.log().setEcho(false);
  host.loadFirstScene();
  World& world = host.world();
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      world.frame(1.0f / kFps);
      host.saver().afterFrame();
      world.inputState().beginFrame();
    }
  };
  const int framesPerLoad = kMinutes * 60 * kFps / kLoads;
  const auto reload = [&] {
    world.loadSceneNow("Scene3");
    buttenFier::FireButten = true;
  };
  // The first stretch fills every pool, cache and buffer the level uses. The
  // memory is measured just after a load at the start and at the end, when the
  // level is as fresh as it ever is, so only what the loads and the play
  // before them kept shows as growth.
  buttenFier::FireButten = true;
  frames(framesPerLoad);
  reload();
  const double startRawMb = residentMb();
  const double startMb = residentInUseMb();
  const size_t startObjects = world.objectCount();
  const std::map<std::string, int> startNames = countsByName(world);
  const auto logBytes = [&] {
    size_t bytes = 0;
    for (const std::string& line : host.log().lines()) bytes += line.size() + sizeof(std::string);
    return bytes;
  };
  std::printf("start: %.1f MB resident, %zu objects, store %ju bytes, log %zu lines (%zu bytes)\n", startMb,
              startObjects, storeBytes(options.store), host.log().lines().size(), logBytes());
  for (int load = 2; load <= kLoads; ++load) {
    frames(framesPerLoad);
    reload();
    if (load % 5 == 0) std::printf("  load %d: %.2f MB in use, log %zu lines\n", load, residentInUseMb(), host.log().lines().size());
  }
  const double endRawMb = residentMb();
  const double endMb = residentInUseMb();
  std::printf("resident before handing back free memory: %.1f MB at the start, %.1f MB at the end\n", startRawMb,
              endRawMb);
  std::printf("end:   %.1f MB resident, %zu objects, store %ju bytes, log %zu lines (%zu bytes), %d game minutes, "
              "%d loads\n",
              endMb, world.objectCount(), storeBytes(options.store), host.log().lines().size(), logBytes(), kMinutes,
              kLoads);
  for (const auto& [name, count] : countsByName(world)) {
    const auto before = startNames.find(name);
    const int was = before == startNames.end() ? 0 : before->second;
    if (count > was) std::printf("  more '%s': %d -> %d\n", name.c_str(), was, count);
  }
  const double growth = endMb - startMb;
  std::printf("growth %.2f MB (%s: under %.0f MB)\n", growth, growth < kAllowedGrowthMb ? "pass" : "FAIL",
              kAllowedGrowthMb);
  buttenFier::FireButten = false;
  return growth < kAllowedGrowthMb ? 0 : 1;
}

}  // namespace
}  // namespace ovr

int main() { return ovr::run(); }
