// What a window frame costs the CPU, the GL driver's own threads included: a level
// in flight at 540x960, stepped, drawn and shown at 60 frames a second by the
// program's own window loop. "/ours" draws the whole frame; "/floor" the same frame
// with the ground, the world labels and the UI switched off: the sky and the meshes
// alone. The time is the whole process's CPU time per frame; the "fps" counter is
// the frame rate the loop kept. It needs a display: run it under xvfb-run.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/engine.h"
#include "app/frame_systems.h"
#include "app/window_run.h"
#include "hubs/scene_index.h"
#include "platform/app/window_glfw.h"
#include "platform/render/renderer.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/ui_clicks.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 600;     // ten seconds of the level, well before its end
constexpr int kWarmFrames = 30;  // the start control's click, the fade-in, the first volleys

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void windowFrame(benchmark::State& state, engine::Renderer::Layers layers) {
  const GameContent content = loadGameContent(TRACKFIRE_DATA_DIR);
  const fs::path data = fs::temp_directory_path() / ("trackfire-window-" + std::to_string(getpid()));
  fs::remove_all(data);
  engine::Options options;
  options.dataDir = data;
  options.seed = 1;
  {
    engine::Engine engine(options, false);
    registerScenes(engine.world, content);
    std::string error;
    const std::unique_ptr<engine::GlfwWindow> window = engine::GlfwWindow::open({540, 960, false}, engine.input, error);
    engine::Renderer renderer(engine.world);
    if (!window || !(error = renderer.init()).empty()) {
      state.SkipWithError(("no window to draw in: " + error).c_str());
      return;
    }
    renderer.layers = layers;
    engine::UiClicks clicks(engine.world, engine.input);
    engine::AdOverlay adOverlay(engine.world, engine.ads, engine.input);
    const engine::FrameSystems systems(engine, {.clicks = &clicks, .adOverlay = &adOverlay, .renderer = &renderer});
    engine.world.loadSceneNow(kGameplayScene);
    engine::WindowRun run;
    run.click = "StartButton";
    engine::WindowLoop loop(engine, *window, renderer, run);
    for (int frame = 0; frame < kWarmFrames; ++frame) loop.frame();

    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
      const double before = processCpuSeconds();
      loop.frame();
      state.SetIterationTime(processCpuSeconds() - before);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["fps"] = static_cast<double>(state.iterations()) / wall;
  }
  fs::remove_all(data);
}

BENCHMARK_CAPTURE(windowFrame, ours, engine::Renderer::Layers{})
    ->Name("BM_WindowFrame/ours")
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrame, floor, engine::Renderer::Layers{false, false, false})
    ->Name("BM_WindowFrame/floor")
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
