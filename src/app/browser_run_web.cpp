#include "app/browser_run.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/frame_systems.h"
#include "app/pause_rules.h"
#include "platform/app/tab_link_opener.h"
#include "platform/app/window_web.h"
#include "platform/core/letterbox.h"
#include "platform/haptics/vibration_haptics.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/pause_screen.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

EM_JS(void, listenForPageHide, (void* run), {
  addEventListener(
      "pagehide", function() { _trackfirePageHidden(run); });
});

EM_JS(void, publishRun, (void* run), { Module.trackfireRun = run; });

EM_JS(void, showPageState, (int scene, double frames), {
  document.body.dataset.scene = scene;
  document.body.dataset.frames = frames;
});

// Everything the loop needs, owned together; its systems leave the World before they go.
struct BrowserRun {
  BrowserRun(Engine& engine, const WindowRun& run, std::shared_ptr<void> game, std::unique_ptr<WebWindow> window)
      : game(std::move(game)),
        engine(engine),
        run(run),
        window(std::move(window)),
        renderer(engine.world),
        clicks(engine.world, engine.input),
        adOverlay(engine.world, engine.ads, engine.input),
        pause(engine.world, engine.ads, engine.input, gamePauseRules(engine.world)),
        audio(engine.world, engine.log),
        links(engine.log) {}

  std::shared_ptr<void> game;  // first, so the game outlives every part of its loop
  Engine& engine;
  const WindowRun run;
  std::unique_ptr<WebWindow> window;
  Renderer renderer;
  UiClicks clicks;
  AdOverlay adOverlay;
  PauseScreen pause;
  OpenAlOutput audio;
  VibrationHaptics haptics;
  TabLinkOpener links;
  std::unique_ptr<FrameSystems> systems;  // after the parts it adds, so it goes before them
  std::unique_ptr<WindowLoop> loop;
  bool soundStarted = false;
  std::int64_t frames = 0;
};

void startSoundOnFirstTouch(BrowserRun& run) {
  if (run.soundStarted || !run.run.screenshot.empty()) return;
  if (!run.engine.input.mouseButton() && run.engine.input.touchCount() == 0) return;
  run.audio.open();
  run.soundStarted = true;
}

void frame(void* state) {
  BrowserRun& run = *static_cast<BrowserRun*>(state);
  run.pause.setSideways(run.window->sideways());
  if (run.window->takeRestoredContext())
    if (std::string why = run.renderer.rebuild(); !why.empty()) run.engine.log.error("cannot draw again: " + why);
  const bool more = run.loop->frame();
  showPageState(run.engine.world.activeScene(), static_cast<double>(++run.frames));
  startSoundOnFirstTouch(run);
  if (more) return;
  emscripten_cancel_main_loop();  // the last frame stays on the canvas; the page's listeners stay valid
  run.engine.store->save();
}

// A hidden tab is in the background; a shown one whose window has lost the focus
// pauses too, but only the tab's return brings the app to the front for the ads.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* state) {
  BrowserRun& run = *static_cast<BrowserRun*>(state);
  if (event->hidden) run.engine.store->save();
  run.pause.setForeground(!event->hidden);
  run.engine.ads.notifyAppState(event->hidden ? AppState::Background : AppState::Foreground);
  return EM_FALSE;
}

EM_BOOL onFocus(int type, const EmscriptenFocusEvent*, void* state) {
  static_cast<BrowserRun*>(state)->pause.setForeground(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

}  // namespace

bool runBrowser(Engine& engine, const WindowRun& run, std::shared_ptr<void> game) {
  std::string error;
  std::unique_ptr<WebWindow> window = WebWindow::open(engine.input, error);
  if (!window) {
    engine.log.error(error);
    return false;
  }
  auto* state = new BrowserRun(engine, run, std::move(game), std::move(window));
  if (std::string why = state->renderer.init(); !why.empty()) {
    engine.log.error("cannot start the renderer: " + why);
    delete state;
    return false;
  }
  engine.world.provide<Haptics>(state->haptics);
  engine.world.provide<LinkOpener>(state->links);
  state->systems = std::make_unique<FrameSystems>(engine, FrontEnd{.clicks = &state->clicks,
                                                                   .adOverlay = &state->adOverlay,
                                                                   .pause = &state->pause,
                                                                   .renderer = &state->renderer,
                                                                   .audio = &state->audio});
  engine.world.loadSceneNow(run.firstScene);
  state->loop = std::make_unique<WindowLoop>(engine, *state->window, state->renderer, state->run);
  emscripten_set_visibilitychange_callback(state, EM_FALSE, onVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, state, EM_FALSE, onFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, state, EM_FALSE, onFocus);
  listenForPageHide(state);
  publishRun(state);
  emscripten_set_main_loop_arg(frame, state, 0, EM_FALSE);
  return true;
}

}  // namespace engine

// Called by the page's "pagehide" listener: the tab may be closing.
extern "C" EMSCRIPTEN_KEEPALIVE void trackfirePageHidden(void* state) {
  static_cast<engine::BrowserRun*>(state)->engine.store->save();
}

// The browser test's probe: how far right of the track's middle line the rig's
// root is drawn this frame, in framebuffer pixels (the camera follows the rig,
// so its own place on the screen hardly moves); 0 when there is no rig in view.
extern "C" EMSCRIPTEN_KEEPALIVE double trackfireRigDrawnOffset(void* state) {
  const engine::BrowserRun& run = *static_cast<engine::BrowserRun*>(state);
  const engine::GameObject* rig = run.engine.world.findWithTag(engine::DrawList::kPlayerTag);
  if (!rig) return 0.0;
  const engine::View& view = run.renderer.drawList().view();
  const int width = engine::letterbox(run.window->framebufferWidth(), run.window->framebufferHeight()).width;
  const engine::Mat4 toClip = view.projection * view.view;
  const engine::Vec3 at = rig->position();
  const engine::Vec4 drawn = toClip * engine::Vec4(at, 1.0f);
  const engine::Vec4 middle = toClip * engine::Vec4(0.0f, at.y, at.z, 1.0f);
  if (drawn.w <= 0.0f || middle.w <= 0.0f) return 0.0;
  return (drawn.x / drawn.w - middle.x / middle.w) * 0.5 * width;
}

// The browser test's probe: the centre of the active control named `name` in the
// page's CSS pixels from the canvas's top left (axis 0: x, 1: y); -1 when none shows.
extern "C" EMSCRIPTEN_KEEPALIVE double trackfireControlCentre(void* state, const char* name, int axis) {
  const engine::BrowserRun& run = *static_cast<engine::BrowserRun*>(state);
  const engine::GameObject* control = run.engine.world.find(name);
  if (!control) return -1.0;
  const engine::WebWindow& window = *run.window;
  const engine::Vec2 size(static_cast<float>(window.framebufferWidth()),
                          static_cast<float>(window.framebufferHeight()));
  const engine::Vec2 centre = engine::widgetCentre(*control, size);
  const double ratio = window.pixelRatio();
  return axis == 0 ? centre.x / ratio : (size.y - centre.y) / ratio;
}

// The browser test's probe: the game seconds run so far (they stand still while the game is paused).
extern "C" EMSCRIPTEN_KEEPALIVE double trackfireGameSeconds(void* state) {
  return static_cast<engine::BrowserRun*>(state)->engine.world.clock().time;
}

// The browser test's probe: what the pause card says; "" when it does not show.
extern "C" EMSCRIPTEN_KEEPALIVE const char* trackfirePauseText(void* state) {
  const engine::GameObject* text = static_cast<engine::BrowserRun*>(state)->engine.world.find("PauseText");
  return text && text->activeInHierarchy() ? text->getComponent<engine::Text>()->text.c_str() : "";
}
