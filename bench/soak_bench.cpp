// A long session: 30 game minutes of level 1 with the fire button held and the
// level loaded again after every 45 seconds (40 loads), with the store committed
// after every frame as in the game. Prints the resident memory at the start
// and the end, the object count and the store's size; it passes (exit 0) when
// the resident memory in use grew by less than 1 MB after the first load
// settled.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/heap_meter.h"
#include "app/pooled_heaps.h"
#include "weapons/buttenFier.h"

namespace ovr {
namespace {

constexpr int kFps = 60;
constexpr int kMinutes = 30;
constexpr int kLoads = 40;
constexpr int kFramesPerLoad = kMinutes * 60 * kFps / kLoads;  // 45 game seconds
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

// The heaps' own count: bytes handed out and not yet freed, and what they hold
// from the system (malloc's, and the game's heap for small blocks, whose spans
// once touched stay its own).
struct HeapFigures {
  double inUseMb, heldMb, smallInUseMb, smallHeldMb;
};
HeapFigures heapFigures() {
  const struct mallinfo2 info = mallinfo2();
  const SmallBlockHeap::Figures small = smallBlockFigures();
  constexpr double kMb = 1024.0 * 1024.0;
  return {static_cast<double>(info.uordblks + info.hblkhd) / kMb, static_cast<double>(info.arena + info.hblkhd) / kMb,
          static_cast<double>(small.inUseBytes) / kMb, static_cast<double>(small.spanBytes) / kMb};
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

// Resident kilobytes of each mapping, by its start address: where the resident memory
// that grew lies (the heap, an anonymous mapping such as a large block or a pool's
// region, a library's data).
struct Mapping {
  std::string name;
  std::uintmax_t sizeKb = 0, residentKb = 0;
};
std::map<std::uintmax_t, Mapping> mappings() {
  std::map<std::uintmax_t, Mapping> found;
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  Mapping* current = nullptr;
  while (std::getline(smaps, line)) {
    std::uintmax_t from = 0, to = 0;
    // A mapping's line: range, permissions, offset, device, inode and the file, if any.
    std::istringstream words(line);
    std::string range, perms, offset, device, inode, file;
    words >> range >> perms >> offset >> device >> inode >> file;
    if (std::sscanf(range.c_str(), "%jx-%jx", &from, &to) == 2 && device.find(':') != std::string::npos) {
      current = &found[from];
      current->sizeKb = (to - from) / 1024;
      current->name = file.empty() ? "[anonymous]" : file;
    } else if (current && line.rfind("Rss:", 0) == 0) {
      current->residentKb = std::stoull(line.substr(4));
    }
  }
  return found;
}

void printMappingGrowth(const std::map<std::uintmax_t, Mapping>& before, const std::map<std::uintmax_t, Mapping>& after) {
  std::uintmax_t elsewhere = 0;
  for (const auto& [at, m] : after) {
    const auto was = before.find(at);
    const std::uintmax_t old = was == before.end() ? 0 : was->second.residentKb;
    if (m.residentKb <= old) continue;
    if (m.residentKb - old < 128) {
      elsewhere += m.residentKb - old;
      continue;
    }
    std::printf("  resident +%ju KB in %s (%ju KB mapped at %jx%s)\n", m.residentKb - old, m.name.c_str(), m.sizeKb, at,
                was == before.end() ? ", new" : "");
  }
  std::printf("  resident +%ju KB in smaller growths elsewhere\n", elsewhere);
}

// Objects by name, to show what accumulates when the count grows.
std::map<std::string, int> countsByName(const World& world) {
  std::map<std::string, int> counts;
  for (const auto& o : world.objects())
    if (o) ++counts[o->name()];
  return counts;
}

int run(int loads, int framesPerLoad) {
  AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = 1;
  // A folder of this run's own, so two soaks (or a soak and the tests) never share a store.
  std::string folder = (std::filesystem::temp_directory_path() / "overrun_soak_XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::perror("soak_bench: mkdtemp");
    return 2;
  }
  options.store = folder + "/settings.db";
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
  const HeapFigures startHeap = heapFigures();
  const auto startMappings = mappings();
  const size_t startObjects = world.objectCount();
  const std::map<std::string, int> startNames = countsByName(world);
  const auto logBytes = [&] {
    size_t bytes = 0;
    for (const std::string& line : host.log().lines()) bytes += line.size() + sizeof(std::string);
    return bytes;
  };
  std::printf("start: %.1f MB resident, heap %.2f MB in use, small blocks %.2f MB of %.2f MB, %zu objects, store %ju "
              "bytes, log %zu lines (%zu bytes)\n",
              startMb, startHeap.inUseMb, startHeap.smallInUseMb, startHeap.smallHeldMb, startObjects,
              storeBytes(options.store), host.log().lines().size(), logBytes());
  for (int load = 2; load <= loads; ++load) {
    frames(framesPerLoad);
    reload();
    if (load % 5 == 0) {
      const double resident = residentInUseMb();
      const HeapFigures heap = heapFigures();
      std::printf("  load %d: %.2f MB in use, heap %.2f MB in use of %.2f MB held, small blocks %.2f MB of %.2f MB, "
                  "log %zu lines\n",
                  load, resident, heap.inUseMb, heap.heldMb, heap.smallInUseMb, heap.smallHeldMb,
                  host.log().lines().size());
    }
  }
  const double endRawMb = residentMb();
  const double endMb = residentInUseMb();
  const HeapFigures endHeap = heapFigures();
  printMappingGrowth(startMappings, mappings());
  std::printf("resident before handing back free memory: %.1f MB at the start, %.1f MB at the end\n", startRawMb,
              endRawMb);
  std::printf("end:   %.1f MB resident, %zu objects, store %ju bytes, log %zu lines (%zu bytes), %d game minutes, "
              "%d loads\n",
              endMb, world.objectCount(), storeBytes(options.store), host.log().lines().size(), logBytes(),
              loads * framesPerLoad / (60 * kFps), loads);
  for (const auto& [name, count] : countsByName(world)) {
    const auto before = startNames.find(name);
    const int was = before == startNames.end() ? 0 : before->second;
    if (count > was) std::printf("  more '%s': %d -> %d\n", name.c_str(), was, count);
  }
  {
    // What the log holds: its commonest lines, and how many are long enough to take heap memory.
    std::map<std::string, int> byText;
    size_t onHeap = 0;
    for (const std::string& line : host.log().lines()) {
      ++byText[line.substr(0, 60)];
      if (line.capacity() > std::string().capacity()) ++onHeap;
    }
    std::multimap<int, std::string, std::greater<>> commonest;
    for (const auto& [text, n] : byText) commonest.emplace(n, text);
    std::printf("log: %zu lines on the heap, %zu distinct; commonest:\n", onHeap, byText.size());
    int shown = 0;
    for (const auto& [n, text] : commonest)
      if (shown++ < 5) std::printf("  %6d x %s\n", n, text.c_str());
  }
  std::printf("heap in use: %.2f MB at the start, %.2f MB at the end\n", startHeap.inUseMb, endHeap.inUseMb);
  const double growth = endMb - startMb;
  std::printf("growth %.2f MB (%s: under %.0f MB)\n", growth, growth < kAllowedGrowthMb ? "pass" : "FAIL",
              kAllowedGrowthMb);
  buttenFier::FireButten = false;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return growth < kAllowedGrowthMb ? 0 : 1;
}

}  // namespace
}  // namespace ovr

// A shorter soak for a quick look: `soak_bench LOADS [FRAMES]` (FRAMES a load, 2700 by
// default: 45 game seconds); the pass line is the full run's.
int main(int argc, char** argv) {
  // The libraries' heaps as the game's own main installs them, before anything allocates.
  ovr::usePooledHeaps();
  return ovr::run(argc > 1 ? std::max(2, std::atoi(argv[1])) : ovr::kLoads,
                  argc > 2 ? std::max(1, std::atoi(argv[2])) : ovr::kFramesPerLoad);
}
