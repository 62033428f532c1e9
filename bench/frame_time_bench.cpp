// The longest frame of a headless level-1 run against its median, CPU time of
// the process per frame: the fire held from the start, zombies spawning and
// dying, and the fifteenth kill, which brings up the next level's walls: the
// frame after it sees the change, and the new mesh takes over a fixed count of
// frames later (both frames are printed). That mesh was baked ahead on a
// worker thread as the level began (the bench says whether it was used); the
// win announces the arrangement after it, baked during the frames that follow.
// A minute of game time after a second's settling. The process's CPU time
// counts the worker's too, so give it two cores to see the bake off the frame:
//
//   taskset -c 10,11 build/bench/frame_time_bench
//
// It also prints the same for the game's own thread's CPU time and for wall
// time: on a shared machine the worker's CPU time lands in the frames in which
// the game's thread waited for a core (a scheduler tick, about 4 ms).
//
// `paced` plays the frames as the window does, one every 1/60 s of wall time
// (the rest of each frame slept), and counts each frame's wall time: what a
// player at 60 frames a second meets. A minute of wall time.
//
//   taskset -c 10,11 build/bench/frame_time_bench paced
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/game_host.h"
#include "app/pooled_heaps.h"
#include "weapons/buttenFier.h"

namespace ovr {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSettle = 60, kCounted = 3600;

double milliseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int run(bool paced) {
  const clockid_t clock = paced ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID;
  std::string folder = (std::filesystem::temp_directory_path() / "overrun_frame_time.XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = 1;
  options.store = folder + "/store.db";
  options.log = folder + "/game.log";
  {
    GameHost host(options);
    host.loadFirstScene();
    buttenFier::FireButten = true;
    auto frame = [&host] {
      host.world().frame(kFrame);
      host.store().commitFrame();
      host.world().inputState().beginFrame();
    };
    for (int i = 0; i < kSettle; ++i) frame();
    std::vector<double> times(kCounted), ownTimes(kCounted), wallTimes(kCounted);
    int bakeStarted = -1, bakeTaken = -1;
    for (int i = 0; i < kCounted; ++i) {
      const bool baking = host.navigation().rebuildUnderWay();
      const int rebuilds = host.navigation().rebuildCount();
      const double start = milliseconds(clock), ownStart = milliseconds(CLOCK_THREAD_CPUTIME_ID),
                   wallStart = milliseconds(CLOCK_MONOTONIC);
      frame();
      times[static_cast<size_t>(i)] = milliseconds(clock) - start;
      ownTimes[static_cast<size_t>(i)] = milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart;
      wallTimes[static_cast<size_t>(i)] = milliseconds(CLOCK_MONOTONIC) - wallStart;
      if (paced) {
        const double left = kFrame * 1e3 - (milliseconds(clock) - start);
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
      }
      if (!baking && host.navigation().rebuildUnderWay() && bakeStarted < 0) bakeStarted = i;
      if (host.navigation().rebuildCount() > rebuilds && bakeTaken < 0) bakeTaken = i;
    }
    buttenFier::FireButten = false;
    const auto longest = std::max_element(times.begin(), times.end());
    std::vector<double> sorted = times;
    std::nth_element(sorted.begin(), sorted.begin() + kCounted / 2, sorted.end());
    const double median = sorted[kCounted / 2];
    std::printf("%slevel 1, fire held, %d frames: longest %.2f ms (frame %d), median %.3f ms, longest / median %.1f\n",
                paced ? "paced at 60 a second, wall time: " : "", kCounted, *longest, kSettle + static_cast<int>(longest - times.begin()), median, *longest / median);
    // The five longest and how many pass three times the median: one hitch, or the machine's noise.
    std::vector<int> order(times.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::partial_sort(order.begin(), order.begin() + 5, order.end(),
                      [&](int a, int b) { return times[static_cast<size_t>(a)] > times[static_cast<size_t>(b)]; });
    std::printf("longest five:");
    for (int k = 0; k < 5; ++k)
      std::printf(" %.2f ms (frame %d)", times[static_cast<size_t>(order[static_cast<size_t>(k)])],
                  kSettle + order[static_cast<size_t>(k)]);
    std::printf("; frames over 3 x the median: %ld\n",
                static_cast<long>(std::count_if(times.begin(), times.end(), [&](double t) { return t > 3 * median; })));
    // The frame's own thread (a wait for a bake is not CPU time, but it is wall
    // time; a machine shared with other work stretches wall times, not CPU times).
    if (!paced) {
      auto ratio = [](const char* what, const std::vector<double>& t) {
        std::vector<double> s = t;
        std::nth_element(s.begin(), s.begin() + kCounted / 2, s.end());
        const auto top = std::max_element(t.begin(), t.end());
        std::printf("%s: longest %.2f ms (frame %d), median %.3f ms, longest / median %.1f\n", what, *top,
                    kSettle + static_cast<int>(top - t.begin()), s[kCounted / 2], *top / s[kCounted / 2]);
      };
      ratio("the game's thread, CPU time", ownTimes);
      ratio("wall time", wallTimes);
    }
    auto at = [&](int i) { return i < 0 ? 0.0 : times[static_cast<size_t>(i)]; };
    std::printf("navigation mesh: change seen in frame %d (%.2f ms), taken over in frame %d (%.2f ms)\n",
                bakeStarted < 0 ? -1 : kSettle + bakeStarted, at(bakeStarted), bakeTaken < 0 ? -1 : kSettle + bakeTaken,
                at(bakeTaken));
    std::printf("meshes baked ahead and taken over: %d\n", host.navigation().aheadTakenCount());
  }
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace ovr

int main(int argc, char** argv) {
  const bool paced = argc > 1 && std::string(argv[1]) == "paced";
  ovr::usePooledHeaps();
  return ovr::run(paced);
}
