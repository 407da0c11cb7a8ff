// The screen gallery: plays the game in a hidden window and writes a picture of
// every screen and state a player meets into one folder, for looking at them
// side by side (scripts/screens makes the contact sheet).
//
// Each session is a fresh program over its own data folder: a first scene, the
// stored values it starts from, the autoplay player when it should play on by
// itself, and its shots. A shot is taken a number of frames after its moment
// first comes; a session ends when every shot is taken or its frames run out.
//
// Usage: trackfire_screens OUT_DIR   (needs a display: xvfb-run -a)

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "app/frame_systems.h"
#include "autoplay/autoplay_player.h"
#include "flow/ui_manager.h"
#include "platform/app/window_glfw.h"
#include "platform/core/game_object.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_clicks.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAdFrames = 300;         // a window's full-screen ad counts down 5 s before its close control
constexpr int kCloseAfterFrames = 30;  // then a player takes half a second to close it
constexpr int kSettleFrames = 2;       // frames of a new scene before its moments count

using Moment = std::function<bool(engine::Engine&)>;
using Action = std::function<void(engine::Engine&)>;

struct Shot {
  std::string name;  // the picture's file name, without .png; empty: a step that takes no picture
  Moment when;
  int afterFrames = 0;
  Action then;  // what to do once the picture is taken (press the next control)
};

struct Session {
  int firstScene = kSplashScene;
  std::vector<std::pair<std::string, int>> stored;  // store values the session starts from
  int autoplayLevels = 0;                           // 0: nobody plays
  bool adsFail = false;
  int frameLimit = 60 * 120;
  std::vector<Shot> shots;
};

bool shown(engine::Engine& engine, const char* name) { return engine.world.find(name) != nullptr; }

Moment inScene(int scene) {
  return [scene](engine::Engine& engine) { return engine.world.activeScene() == scene; };
}

// Shown two frames running: a panel built shown is switched off by its manager's first frame.
Moment showing(const char* name) {
  return [name, frames = 0](engine::Engine& engine) mutable {
    frames = shown(engine, name) ? frames + 1 : 0;
    return frames >= 2;
  };
}

// Once the object has shown and gone again (the rig has left the gun table).
Moment gone(const char* name) {
  return [name, seen = false](engine::Engine& engine) mutable {
    seen = seen || shown(engine, name);
    return seen && !shown(engine, name);
  };
}

// The rig within `distance` units of the object ahead of it along the track.
Moment closeTo(const char* name, float distance) {
  return [name, distance](engine::Engine& engine) {
    const engine::GameObject* rig = engine.world.find("Player");
    const engine::GameObject* ahead = engine.world.find(name);
    return rig && ahead && ahead->position().z - rig->position().z < distance;
  };
}

Moment adShowing(engine::AdKind kind) {
  return [kind](engine::Engine& engine) {
    const auto ad = engine.ads.showing();
    return ad && ad->kind == kind;
  };
}

Moment bannerShowing() {
  return [](engine::Engine& engine) {
    const auto banner = engine.ads.banner();
    return engine.world.activeScene() == kMainMenuScene && banner && banner->visible;
  };
}

Action pressing(const char* name) {
  return [name](engine::Engine& engine) {
    engine::GameObject* object = engine.world.find(name);
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button || !button->press()) std::fprintf(stderr, "screens: \"%s\" took no press\n", name);
  };
}

// Calls a screen of the level's screen manager, as the level would.
Action screensDo(void (UiManager::*show)()) {
  return [show](engine::Engine& engine) {
    engine::GameObject* canvas = engine.world.find("GameCanvas");
    UiManager* screens = canvas ? canvas->getComponent<UiManager>() : nullptr;
    if (screens)
      (screens->*show)();
    else
      std::fputs("screens: no level screens to open\n", stderr);
  };
}

std::vector<Session> sessions() {
  const Moment started = [](engine::Engine& engine) {
    return engine.world.activeScene() == kGameplayScene && !shown(engine, "StartButton") &&
           !shown(engine, "LvlCompleteMenu");
  };
  Session firstRun;
  firstRun.shots = {
      {"01_splash", inScene(kSplashScene), 50, {}},
      {"02_menu_first_run", inScene(kMainMenuScene), 40, pressing("GunsButton")},
      {"04_gun_panel", inScene(kMainMenuScene), 90,
       [](engine::Engine& engine) {
         pressing("CloseButton")(engine);
         pressing("SettingsButton")(engine);
       }},
      {"05_settings", inScene(kMainMenuScene), 130, {}},
  };
  Session boxes;
  boxes.stored = {{"Cash", 2500},    {"Diamond", 40},   {"Level", 6},      {"My Value 0", 1}, {"My Value 1", 2},
                  {"My Value 2", 3}, {"My Value 3", 4}, {"My Value 5", 6}, {"My Value 7", 9}, {"My Value 8", 12}};
  boxes.shots = {{"03_menu_boxes", inScene(kMainMenuScene), 40, {}}, {"20_banner", bannerShowing(), 30, {}}};
  Session levelStart;
  levelStart.firstScene = kGameplayScene;
  levelStart.shots = {{"06_level_start", inScene(kGameplayScene), 40, {}}};
  Session played;
  played.stored = {{"Level", 4}, {"Diamond", 40}};
  played.autoplayLevels = 2;
  played.frameLimit = 60 * 200;
  played.shots = {
      {"07_hit_burst", started, 100, {}},
      {"08_mid_run", started, 200, {}},
      {"09_gun_table", showing("TableCamera"), 40, {}},
      {"17_ad_rewarded", adShowing(engine::AdKind::Rewarded), 20, {}},
      {"24_ad_close", adShowing(engine::AdKind::Rewarded), kAdFrames + 10, {}},
      {"18_ad_interstitial", adShowing(engine::AdKind::Interstitial), 20, {}},
      {"14_bonus_start", inScene(kBonusScene), 30, {}},
      {"15_bonus_level",
       [](engine::Engine& engine) {
         return engine.world.activeScene() == kBonusScene && !shown(engine, "BonusStartButton");
       },
       240,
       {}},
  };
  Session targets;
  targets.stored = {{"Level", 3}};
  targets.autoplayLevels = 1;
  targets.frameLimit = 60 * 30;
  targets.shots = {
      {"21_targets", started, 60, {}}, {"22_targets_hit", started, 150, {}}, {"23_targets_broken", started, 260, {}}};
  Session gunSet;  // a quick gun fills every add-gun gate of the layout: the rig leaves the table with three
  gunSet.stored = {{"Level", 16}, {"Gun 1 DF", 30}, {"Tutorial", 1}};
  gunSet.autoplayLevels = 1;
  gunSet.frameLimit = 60 * 90;
  gunSet.shots = {{"25_gun_set", gone("TableCamera"), 90, {}}};
  Session tower;  // the newest gun four times over the keep's counter: it stands long as the rig comes at it
  tower.stored = {{"Level", 5}, {"LastNewGun", 4}};
  tower.autoplayLevels = 1;
  tower.frameLimit = 60 * 90;
  tower.shots = {{"10_tower", closeTo("Tower", 38.0f), 0, {}}};
  Session reward;  // below level 3 no interstitial covers the panel
  reward.stored = {{"Level", 2}, {"Diamond", 40}};
  reward.autoplayLevels = 1;
  reward.shots = {{"11_reward_panel", showing("LvlCompleteMenu"), 20, {}},
                  {"16_reward_panel_later", showing("LvlCompleteMenu"), 45, {}}};
  Session appOpen;  // the player leaves the game from the menu and comes back
  appOpen.shots = {{"", inScene(kMainMenuScene), 60,
                    [](engine::Engine& engine) {
                      engine.ads.notifyAppState(engine::AppState::Background);
                      engine.ads.notifyAppState(engine::AppState::Foreground);
                    }},
                   {"19_ad_app_open", adShowing(engine::AdKind::AppOpen), 20, {}}};
  appOpen.frameLimit = 60 * 8;
  // The autoplay player presses on at once, so these panels are opened by hand over a level.
  Session bonusOffer;
  bonusOffer.firstScene = kGameplayScene;
  bonusOffer.stored = {{"Level", 5}};
  bonusOffer.shots = {{"", inScene(kGameplayScene), 20, screensDo(&UiManager::showBonusLevel)},
                      {"13_bonus_offer", showing("BonusePanel"), 30, {}}};
  bonusOffer.frameLimit = 60 * 4;
  Session newGun;
  newGun.firstScene = kGameplayScene;
  newGun.stored = {{"Level", 8}, {"LastNewGun", 2}};
  newGun.shots = {{"", inScene(kGameplayScene), 20, screensDo(&UiManager::showNewGun)},
                  {"12_new_gun_panel", showing("NewGunPanel"), 30, {}}};
  newGun.frameLimit = 60 * 4;
  return {firstRun, boxes, levelStart, played, targets, gunSet, tower, reward, appOpen, bonusOffer, newGun};
}

// A played full-screen ad waits for its close control: the player presses it a moment after it shows.
void closeFinishedAd(engine::Engine& engine, int& doneFrames) {
  const auto ad = engine.ads.showing();
  doneFrames = ad && ad->secondsLeft <= 0.0 ? doneFrames + 1 : 0;
  if (doneFrames > kCloseAfterFrames) engine.ads.closeShowing();
}

// Runs one session in the window's context; false when a picture could not be written.
bool runSession(const Session& session, int number, const GameContent& content, engine::GlfwWindow& window,
                const std::filesystem::path& out) {
  engine::Options options;
  options.dataDir = out / ("data-" + std::to_string(number));
  std::filesystem::remove_all(options.dataDir);
  std::filesystem::create_directories(options.dataDir);
  options.seed = 1;
  options.ads = session.adsFail ? engine::AdsMode::Fail : engine::AdsMode::Fill;
  engine::Engine engine(options);
  for (const auto& [key, value] : session.stored) engine.store->setInt(key, value);
  registerScenes(engine.world, content);
  if (session.autoplayLevels > 0) addAutoplayPlayer(engine.world, session.autoplayLevels, [](const std::string&) {});

  engine::Renderer renderer(engine.world);
  if (std::string why = renderer.init(); !why.empty()) {
    std::fprintf(stderr, "screens: %s\n", why.c_str());
    return false;
  }
  renderer.setViewport(window.framebufferWidth(), window.framebufferHeight());
  engine::UiClicks clicks(engine.world, engine.input);
  engine::AdOverlay adOverlay(engine.world, engine.ads, engine.input);
  const engine::FrameSystems systems(engine, {.clicks = &clicks, .adOverlay = &adOverlay, .renderer = &renderer});
  engine.world.loadSceneNow(session.firstScene);

  std::vector<int> dueAt(session.shots.size(), -1);
  int adDoneFrames = 0;
  int scene = -1, sceneFrames = 0;
  std::size_t taken = 0;
  bool ok = true;
  for (int frame = 0; frame < session.frameLimit && taken < session.shots.size() && !engine.quitRequested(); ++frame) {
    engine.world.step(kFrame);
    closeFinishedAd(engine, adDoneFrames);
    sceneFrames = engine.world.activeScene() == scene ? sceneFrames + 1 : 0;
    scene = engine.world.activeScene();
    const bool settled = sceneFrames >= kSettleFrames;  // a new scene's panels hide in its first start steps
    for (std::size_t s = 0; s < session.shots.size(); ++s) {
      const Shot& shot = session.shots[s];
      if (dueAt[s] == -1 && settled && shot.when(engine)) dueAt[s] = frame + shot.afterFrames;
      if (dueAt[s] != frame) continue;
      dueAt[s] = -2;
      ++taken;
      if (shot.name.empty()) {
        if (shot.then) shot.then(engine);
        continue;
      }
      if (std::string why = engine::writePng(out / (shot.name + ".png"), renderer.readPixels()); !why.empty()) {
        std::fprintf(stderr, "screens: %s: %s\n", shot.name.c_str(), why.c_str());
        ok = false;
      }
      if (shot.then) shot.then(engine);
    }
    window.swapBuffers();
  }
  for (std::size_t s = 0; s < session.shots.size(); ++s)
    if (dueAt[s] != -2) std::fprintf(stderr, "screens: %s: its moment never came\n", session.shots[s].name.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: trackfire_screens OUT_DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  try {
    const GameContent content = loadGameContent(TRACKFIRE_DATA_DIR);
    engine::ScriptedInput windowInput;  // the window's own events are not read: each session scripts its input
    std::string error;
    const std::unique_ptr<engine::GlfwWindow> window = engine::GlfwWindow::open({540, 960, false}, windowInput, error);
    if (!window) {
      std::fprintf(stderr, "screens: %s\n", error.c_str());
      return 1;
    }
    bool ok = true;
    int number = 0;
    for (const Session& session : sessions()) ok = runSession(session, number++, content, *window, out) && ok;
    return ok ? 0 : 1;
  } catch (const engine::ContentError& error) {
    std::fprintf(stderr, "screens: %s\n", error.what());
    return 2;
  }
}
