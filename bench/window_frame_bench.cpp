// What a window frame costs the CPU, the GL driver's own threads included: a level
// in flight at 540x960, stepped, drawn and shown at 60 frames a second by the
// program's own window loop. "/ours" draws the whole frame; "/floor" the same frame
// with the ground, the world labels and the UI switched off: the sky and the meshes
// alone. "/minimal" is the anchor: the same level's frames, their meshes gathered
// by the same draw list and drawn by a renderer of a few lines, one call each with
// one program, no sky, ground, labels or UI. The time is the whole process's CPU
// time per frame; the "fps" counter is the frame rate the loop kept. It needs a
// display: run it under xvfb-run.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <glm/gtc/type_ptr.hpp>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "app/engine.h"
#include "app/frame_systems.h"
#include "app/window_run.h"
#include "hubs/scene_index.h"
#include "platform/app/window_glfw.h"
#include "platform/core/letterbox.h"
#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
#include "platform/render/gl_program.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"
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

// The least a frame can draw of the world: each mesh of the draw list, one call each.
class MinimalRenderer final : public engine::System {
 public:
  explicit MinimalRenderer(const engine::World& world) : world_(world), font_(engine::embeddedFont()), list_(font_) {}
  ~MinimalRenderer() override {
    for (const Buffer& b : meshes_) {
      glDeleteBuffers(1, &b.vbo);
      glDeleteVertexArrays(1, &b.vao);
    }
  }
  MinimalRenderer(const MinimalRenderer&) = delete;
  MinimalRenderer& operator=(const MinimalRenderer&) = delete;

  std::string init() {
    if (std::string why = program_.build(engine::shaders::kMeshVertex, engine::shaders::kMeshFragment); !why.empty())
      return why;
    for (int m = 0; m < engine::kMeshKinds; ++m) {
      const std::vector<engine::MeshVertex> vertices = engine::primitiveMesh(static_cast<engine::Mesh>(m));
      Buffer& b = meshes_[m];
      glGenVertexArrays(1, &b.vao);
      glGenBuffers(1, &b.vbo);
      glBindVertexArray(b.vao);
      glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::MeshVertex)),
                   vertices.data(), GL_STATIC_DRAW);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex), nullptr);
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex),
                            reinterpret_cast<const void*>(offsetof(engine::MeshVertex, normal)));
      b.count = static_cast<GLsizei>(vertices.size());
    }
    return "";
  }

  void render() override {
    const engine::Letterbox frame = engine::letterbox(kWidth, kHeight);
    list_.gather(world_, frame.width, frame.height);
    glViewport(frame.x, frame.y, frame.width, frame.height);
    glClearColor(0.78f, 0.9f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    const engine::View& view = list_.view();
    const engine::Mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program_.uniform("uEye"), 1, glm::value_ptr(view.eye));
    const engine::Vec3 light = glm::normalize(engine::Vec3(0.35f, 1.0f, -0.6f));
    glUniform3fv(program_.uniform("uLight"), 1, glm::value_ptr(light));
    const GLint model = program_.uniform("uModel"), color = program_.uniform("uColor"), lit = program_.uniform("uLit");
    for (const auto* draws : {&list_.opaque(), &list_.translucent()})
      for (const engine::MeshDraw& draw : *draws) {
        const Buffer& b = meshes_[static_cast<int>(draw.mesh)];
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(draw.model));
        glUniform4fv(color, 1, glm::value_ptr(draw.color));
        glUniform1f(lit, draw.lit ? 1.0f : 0.0f);
        glBindVertexArray(b.vao);
        glDrawArrays(GL_TRIANGLES, 0, b.count);
      }
  }
  std::size_t draws() const { return list_.opaque().size() + list_.translucent().size(); }

 private:
  static constexpr int kWidth = 540, kHeight = 960;
  struct Buffer {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
  };
  const engine::World& world_;
  engine::FontAtlas font_;
  engine::DrawList list_;
  engine::GlProgram program_;
  Buffer meshes_[engine::kMeshKinds];
};

// The same level as windowFrame, its frames stepped, drawn by MinimalRenderer and shown.
void windowFrameMinimal(benchmark::State& state) {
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
    if (!window) {
      state.SkipWithError(("no window to draw in: " + error).c_str());
      return;
    }
    MinimalRenderer renderer(engine.world);
    if (!(error = renderer.init()).empty()) {
      state.SkipWithError(("no window to draw in: " + error).c_str());
      return;
    }
    engine::UiClicks clicks(engine.world, engine.input);
    engine::AdOverlay adOverlay(engine.world, engine.ads, engine.input);
    const engine::FrameSystems systems(engine, {.clicks = &clicks, .adOverlay = &adOverlay});
    engine.world.addSystem(renderer);
    engine.world.loadSceneNow(kGameplayScene);
    engine::FramePacer pacer;
    const auto frame = [&] {
      window->pollEvents();
      engine.world.step(engine::WindowLoop::kFixedFrame);
      window->swapBuffers();
      pacer.wait();
    };
    frame();
    if (const engine::GameObject* start = engine.world.find("StartButton")) {  // the start control's click
      engine.input.setPointer(engine::widgetCentre(*start, engine::Vec2(540.0f, 960.0f)));
      engine.input.setMouseButton(true);
      frame();
      engine.input.setMouseButton(false);
    }
    for (int i = 0; i < kWarmFrames; ++i) frame();

    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
      const double before = processCpuSeconds();
      frame();
      state.SetIterationTime(processCpuSeconds() - before);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["fps"] = static_cast<double>(state.iterations()) / wall;
    state.counters["draws"] = static_cast<double>(renderer.draws());
    engine.world.removeSystem(renderer);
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

BENCHMARK(windowFrameMinimal)
    ->Name("BM_WindowFrame/minimal")
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
