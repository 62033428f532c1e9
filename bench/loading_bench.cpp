// Loading and spawning must cost time in proportion to the object count.
// Loads scenes of 20k to 160k objects and spawns as many copies of a
// template, and prints each time and the exponent k of time ~ count^k
// between the smallest and the largest (1 is linear, 2 quadratic).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/world.h"

namespace ovr {
namespace {

class Crate : public Component {
 public:
  float mass = 1;
  Vec3 size{1, 1, 1};
};

constexpr int kCounts[] = {20000, 40000, 80000, 160000};

// A content folder with one scene per count and the crate template.
std::filesystem::path benchContent() {
  auto dir = std::filesystem::temp_directory_path() / "overrun_loading_bench";
  std::filesystem::create_directories(dir / "templates");
  std::string index = R"({"first": "empty", "scenes": ["empty")";
  for (int n : kCounts) index += ", \"crates" + std::to_string(n) + "\"";
  std::ofstream(dir / "index.json") << index << "]}";
  std::ofstream(dir / "empty.json") << R"({"objects": []})";
  std::ofstream(dir / "templates" / "crate.json")
      << R"({"name": "Crate", "tag": "Crate", "components": {"Crate": {"mass": 2}}})";
  for (int n : kCounts) {
    std::ofstream scene(dir / ("crates" + std::to_string(n) + ".json"));
    scene << R"({"objects": [)";
    for (int i = 0; i < n; ++i) {
      // Half the objects are plain, half copies of the template, a tenth with a child.
      scene << (i ? "," : "") << R"({"name": "c)" << i << '"'
            << (i % 2 ? R"(, "template": "crate")" : R"(, "tag": "Crate", "components": {"Crate": {"size": [1, 2, 1]}})")
            << R"(, "transform": {"position": [)" << i % 100 << ", 0, " << i / 100 << "]}"
            << (i % 10 == 0 ? R"(, "children": [{"name": "lid"}])" : "") << "}";
    }
    scene << "]}";
  }
  return dir;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Timing {
  int count;
  double load;
  double spawn;
};

int run() {
  const auto content = benchContent();
  Registry registry;
  registry.add<Crate>("Crate").field("mass", &Crate::mass).field("size", &Crate::size);
  std::vector<Timing> timings;
  for (int n : kCounts) {
    MemoryStore store;
    MemoryLog log{false};
    World world(registry, store, log, SceneCatalog(content));
    auto start = std::chrono::steady_clock::now();
    world.loadSceneNow("crates" + std::to_string(n));
    const double load = seconds(start);

    world.loadSceneNow("empty");
    const Object* crate = world.templateObject("crate");
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) world.spawn(*crate, {static_cast<float>(i % 100), 0, static_cast<float>(i / 100)}, {});
    const double spawn = seconds(start);
    if (world.objectCount() != static_cast<size_t>(n)) std::printf("spawned %zu, not %d\n", world.objectCount(), n);
    timings.push_back({n, load, spawn});
    std::printf("%7d objects: load %8.3f s  spawn %8.3f s\n", n, load, spawn);
  }
  const Timing& a = timings.front();
  const Timing& b = timings.back();
  const double ratio = std::log(static_cast<double>(b.count) / a.count);
  std::printf("exponent %d..%d objects: load %.2f, spawn %.2f (1 = linear, 2 = quadratic)\n", a.count, b.count,
              std::log(b.load / a.load) / ratio, std::log(b.spawn / a.spawn) / ratio);
  return 0;
}

}  // namespace
}  // namespace ovr

int main() { return ovr::run(); }
