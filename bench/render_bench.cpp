// Frame time of 2000 bullet-sized boxes on the offscreen renderer: instanced batches
// against one draw call per bullet. Prints ms per frame for each and their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "backends/render/mesh_batches.h"
#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"

namespace {

using namespace ovr;
using namespace ovr::render;

constexpr int kBullets = 2000;

struct Bench {
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Renderer> renderer;
  std::vector<Mat4> bullets;
};

Bench makeBench(int width, int height) {
  Bench b;
  std::string error;
  b.context = OffscreenContext::create({width, height, GlProfile::Core}, error);
  if (b.context) b.renderer = Renderer::create(*b.context, {}, nullptr, error);
  if (!b.renderer) std::fprintf(stderr, "%s\n", error.c_str());
  // Streams of tracers fanning out in front of the camera, as a minigun volley looks.
  for (int i = 0; i < kBullets; ++i) {
    float stream = static_cast<float>(i % 20), along = static_cast<float>(i / 20);
    Vec3 p{(stream - 10) * 0.6f + std::sin(along) * 0.2f, 1 + std::cos(stream + along * 0.3f) * 0.5f, 3 + along * 0.4f};
    b.bullets.push_back(Mat4::trs(p, Quat::euler(0, (stream - 10) * 3, 0), {0.05f, 0.05f, 0.3f}));
  }
  return b;
}

void frame(benchmark::State& state, bool instancing) {
  // A small viewport leaves mostly the per-call cost; a phone-sized one adds the rasteriser.
  int width = static_cast<int>(state.range(0));
  Bench b = makeBench(width, width * 9 / 16);
  if (!b.renderer) {
    state.SkipWithError("RENDER: no offscreen renderer");
    return;
  }
  b.renderer->setInstancing(instancing);
  FrameCamera camera;
  camera.position = {0, 2, -2};
  camera.rotation = Quat::euler(12, 0, 0);
  const Material brass{{1, 0.8f, 0.3f}, 0, 1, true};
  for (auto _ : state) {
    b.renderer->beginFrame(camera);
    b.renderer->drawMesh(MeshKind::Plane, Mat4::trs({}, {}, {10, 1, 10}), {{0.4f, 0.45f, 0.35f}});
    for (const Mat4& m : b.bullets) b.renderer->drawMesh(MeshKind::Box, m, brass);
    b.renderer->endFrame();
    // Waits for the rasteriser, so the figure is the whole frame and not just submission.
    b.context->present();
  }
  state.counters["drawCalls"] = b.renderer->stats().drawCalls;
}

void BM_BulletsInstanced(benchmark::State& state) { frame(state, true); }
void BM_BulletsOneCallEach(benchmark::State& state) { frame(state, false); }
BENCHMARK(BM_BulletsInstanced)->Arg(64)->Arg(640)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BulletsOneCallEach)->Arg(64)->Arg(640)->Unit(benchmark::kMillisecond)->UseRealTime();

// The renderer's own share of a frame: collecting 2000 draws into batches, without GL.
void BM_BatchCollection(benchmark::State& state) {
  std::vector<Mat4> bullets = makeBench(8, 8).bullets;
  MeshBatches batches;
  const Material brass{{1, 0.8f, 0.3f}, 0, 1, true};
  for (auto _ : state) {
    batches.clear();
    for (const Mat4& m : bullets) batches.add(MeshKind::Box, m, brass);
    batches.finish();
    benchmark::DoNotOptimize(batches.instances().data());
  }
}
BENCHMARK(BM_BatchCollection)->Unit(benchmark::kMicrosecond);

// Remembers each benchmark's real time per iteration so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        msPerFrame[r.benchmark_name()] = r.real_accumulated_time * 1e3 / static_cast<double>(r.iterations);
  }
  std::map<std::string, double> msPerFrame;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* size : {"64", "640"}) {
    auto instanced = reporter.msPerFrame.find(std::string("BM_BulletsInstanced/") + size + "/real_time");
    auto single = reporter.msPerFrame.find(std::string("BM_BulletsOneCallEach/") + size + "/real_time");
    if (instanced == reporter.msPerFrame.end() || single == reporter.msPerFrame.end()) continue;
    std::printf("%d bullets, %s px wide: instanced %.3f ms/frame, one call each %.3f ms/frame, ratio %.2fx\n", kBullets,
                size, instanced->second, single->second, single->second / instanced->second);
  }
  benchmark::Shutdown();
  return 0;
}
