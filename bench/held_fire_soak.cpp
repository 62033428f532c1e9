// Memory over a long session: level 1 with the fire held for 30 game minutes,
// or as many as the first argument says. Once level 1 is won the level scene
// writes "LevelF1" to the log every frame. Prints the resident set after the first game minute and at
// the end, and the growth between them.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/game_host.h"
#include "backends/physics/bullet_heap.h"
#include "weapons/buttenFier.h"

namespace {

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  ovr::physics::usePooledBulletHeap();
  const int minutes = argc > 1 ? std::atoi(argv[1]) : 30;
  const auto dir = std::filesystem::temp_directory_path();
  ovr::AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = 1;
  options.store = (dir / "overrun_soak.db").string();
  options.log = (dir / "overrun_soak.log").string();
  std::filesystem::remove(options.store);
  std::filesystem::remove(options.log);
  auto host = std::make_unique<ovr::GameHost>(options);
  host->loadFirstScene();
  ovr::buttenFier::FireButten = true;
  const long long framesPerMinute = 60 * 60;
  double afterFirst = 0;
  for (long long f = 0; f < minutes * framesPerMinute; ++f) {
    host->world().frame(1.0f / 60);
    host->world().inputState().beginFrame();
    if (f == framesPerMinute - 1) afterFirst = residentMb();
  }
  const double atEnd = residentMb();
  std::printf("held fire for %d game minutes: resident %.1f MB after the first, %.1f MB at the end, growth %.2f MB\n",
              minutes, afterFirst, atEnd, atEnd - afterFirst);
  const size_t kept = host->log().lines().size(), dropped = host->log().dropped();
  host.reset();
  std::printf("log lines kept in memory: %zu (%zu dropped); log file %s: %ju bytes\n", kept, dropped,
              options.log.c_str(), static_cast<uintmax_t>(std::filesystem::file_size(options.log)));
  ovr::buttenFier::FireButten = false;
  return 0;
}
