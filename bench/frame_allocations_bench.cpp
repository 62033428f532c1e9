// Heap allocations and real-time factor of long headless runs, frame by frame,
// after each run's load has settled (300 frames): level 1 and level 20 with the
// fire held, level 1 with a thousand zombies walking, and the Town, Race and
// Flight scenes, 3,600 frames each (a minute of game time), spawns, kills and
// deaths included. Every
// allocation of the process counts (operator new, the C libraries, what
// Bullet's pool takes from the system).
//
// Prints, per run: the frames that allocated, the most in one frame and the
// first such frame, the whole run's allocations, and game seconds per wall
// second. A frame in which a new scene began loading is listed apart: a load
// may allocate.
//
//   taskset -c 3 build/bench/frame_allocations_bench [part of a run's name]
//
// OVERRUN_ALLOC_STACKS=N writes the call stacks of the first N counted
// allocations to stderr (addresses as binary(+offset), for addr2line -f -C).
#include <execinfo.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/game_host.h"
#include "app/pooled_heaps.h"
#include "bench/heap_counter.h"
#include "weapons/buttenFier.h"

namespace ovr {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSettle = 300, kCounted = 3600;

long gStacksLeft = 0;
bool gInTrace = false;

// Writes where an allocation came from, allocating nothing itself (backtrace is
// warmed up before counting starts).
void traceAllocation() {
  if (gInTrace || gStacksLeft <= 0) return;
  gInTrace = true;
  --gStacksLeft;
  void* frames[40];
  const int n = backtrace(frames, 40);
  static const char kHead[] = "-- allocation\n";
  if (write(2, kHead, sizeof kHead - 1) < 0) {}
  backtrace_symbols_fd(frames, n, 2);
  gInTrace = false;
}

struct Run {
  const char* name;
  const char* scene;
  int level;
  bool fire;
  int zombies;
};

std::string freshFolder() {
  std::string f = (std::filesystem::temp_directory_path() / "overrun_alloc_bench.XXXXXX").string();
  if (!mkdtemp(f.data())) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return f;
}

void play(const Run& run) {
  AppOptions options;
  options.headless = true;
  options.scene = run.scene;
  options.level = run.level;
  // OVERRUN_SWEEP_BULLETS=1 plays as --sweep-bullets does.
  // OVERRUN_SWEEP_BULLETS=0 keeps the bullets in the broadphase, as --no-sweep-bullets does.
  if (const char* sweep = std::getenv("OVERRUN_SWEEP_BULLETS")) options.sweepBullets = std::string_view(sweep) != "0";
  const std::string folder = freshFolder();
  options.store = folder + "/store.db";
  options.log = folder + "/game.log";
  GameHost host(options);
  host.loadFirstScene();
  if (run.zombies > 0) {
    Object* zombie = host.world().templateObject("zombie");
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-25, 25), z(4, 28);
    for (int i = 0; i < run.zombies; ++i) host.world().spawn(*zombie, {x(rng), 0.1f, z(rng)}, Quat::euler(0, 180, 0));
  }
  buttenFier::FireButten = run.fire;
  auto frame = [&host] {
    host.world().frame(kFrame);
    host.store().commitFrame();
    host.world().inputState().beginFrame();
  };
  for (int i = 0; i < kSettle; ++i) frame();
  long long total = 0, most = 0, loadAllocations = 0;
  int allocating = 0, first = -1, loads = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCounted; ++i) {
    const std::string scene = host.world().activeSceneName();
    bench::HeapCount count;
    frame();
    const long long n = count.allocations();
    // A frame that began a scene (the next level, a menu) is a load, not play.
    if (host.world().activeSceneName() != scene) {
      ++loads;
      loadAllocations += n;
      continue;
    }
    total += n;
    if (n > 0) {
      ++allocating;
      if (first < 0) first = kSettle + i;
    }
    most = std::max(most, n);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  buttenFier::FireButten = false;
  std::printf("%-24s %5d frames: %4d allocating, most %5lld in a frame (first at %5d), %7lld in all; "
              "%d loads (%lld); real-time factor %.1fx\n",
              run.name, kCounted, allocating, most, first, total, loads, loadAllocations, kCounted * kFrame / wall);
  std::fflush(stdout);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ovr

// An argument runs only the runs whose name holds it ("zombies", "Town").
int main(int argc, char** argv) {
  ovr::usePooledHeaps();
  if (const char* stacks = std::getenv("OVERRUN_ALLOC_STACKS")) {
    void* warm[4];
    backtrace(warm, 4);
    ovr::gStacksLeft = std::atol(stacks);
    ovr::bench::gOnCountedAllocation = ovr::traceAllocation;
  }
  const ovr::Run runs[] = {
      {"level 1, fire held", "Scene3", 1, true, 0},   {"level 20, fire held", "Scene3", 20, true, 0},
      {"level 1, 1000 zombies", "Scene3", 1, false, 1000}, {"Town", "Town", 1, false, 0},
      {"Race", "Race", 1, false, 0},                  {"Flight", "Flight", 1, false, 0},
  };
  for (const ovr::Run& run : runs)
    if (argc < 2 || std::string(run.name).find(argv[1]) != std::string::npos) ovr::play(run);
  return 0;
}
