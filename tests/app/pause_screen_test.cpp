// The game's pause as a player meets it in the window: the whole program
// in-process with the window's front end (clicks, the ad overlay, the pause
// screen) and the window's ads, which wait for CLOSE. What the player sees is
// read from the UI as it is drawn, top canvas last.

#include "platform/ui/pause_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/frame_systems.h"
#include "app/pause_rules.h"
#include "hubs/global_event_system.h"
#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "hubs/scene_index.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/ui_clicks.h"
#include "platform/ui/ui_walk.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

Options windowOptions(const std::filesystem::path& dataDir) {
  Options options;
  options.dataDir = dataDir;
  options.seed = 1;
  options.ads = AdsMode::Fill;
  return options;
}

class PauseScreenTest : public ::testing::Test {
 protected:
  PauseScreenTest()
      : content(loadGameContent(TRACKFIRE_SOURCE_DIR "/data")), engine(windowOptions(data.path()), false) {
    registerScenes(engine.world, content);
    engine.input.setScreenSize(540, 960);
    systems.emplace(engine, FrontEnd{.clicks = &clicks, .adOverlay = &overlay, .pause = &pause});
    engine.world.loadSceneNow(kSplashScene);
    advance(4.0f);
  }
  ~PauseScreenTest() override {
    systems.reset();
    engine.world.destroyAll();
    ReferenceManager::gameIndex = 1;
    Level::AddGunOnBullet = 0;
  }

  void advance(float seconds) { engine.world.advance(seconds, kFrame); }
  void frame() { engine.world.step(kFrame); }
  void tapAt(Vec2 at) {
    engine.input.setPointer(at);
    engine.input.setMouseButton(true);
    frame();
    engine.input.setMouseButton(false);
    frame();
  }
  Vec2 centreOf(const std::string& name) {
    const GameObject* control = engine.world.find(name);
    return control ? widgetCentre(*control, Vec2(540.0f, 960.0f)) : Vec2(-1.0f);
  }
  void tap(const std::string& name) { tapAt(centreOf(name)); }
  // The app goes to the back and comes to the front, as the window tells it.
  void appState(bool foreground) {
    pause.setForeground(foreground);
    engine.ads.notifyAppState(foreground ? AppState::Foreground : AppState::Background);
  }
  void intoRunningLevel() {
    tap("PlayButton");
    advance(1.0f);
    ASSERT_EQ(engine.world.activeScene(), kGameplayScene);
    tap("StartButton");
    advance(1.0f);
  }

  // The names of the full-screen things drawn, bottom first.
  std::vector<std::string> drawnOnTop() {
    std::vector<const Canvas*> canvases;
    findCanvases(engine.world, canvases);
    std::vector<std::string> out;
    walkUi(canvases, Vec2(540.0f, 960.0f), [&](const UiVisit& visit) {
      const std::string& name = visit.object.name();
      if (visit.object.activeInHierarchy() && (name == "PauseCard" || name == "AppOpenPanel" || name == "AdCard"))
        out.push_back(name);
    });
    return out;
  }
  std::string pauseText() {
    const GameObject* text = engine.world.find("PauseText");
    return text && text->activeInHierarchy() ? text->getComponent<Text>()->text : "";
  }

  // What a run is: where the rig is, the game's clock, the cash and the level's progress.
  struct RunState {
    Vec3 rig;
    double gameTime;
    int cash;
    bool operator==(const RunState&) const = default;
  };
  RunState runState() {
    const GameObject* rig = engine.world.findWithTag(DrawList::kPlayerTag);
    return {rig ? rig->position() : Vec3(0.0f), engine.world.clock().time, PlayerPrefManager::getCash()};
  }

  TempDir data;
  GameContent content;
  Engine engine;
  UiClicks clicks{engine.world, engine.input};
  AdOverlay overlay{engine.world, engine.ads, engine.input};
  PauseScreen pause{engine.world, engine.ads, engine.input, gamePauseRules(engine.world)};
  std::optional<FrameSystems> systems;
};

TEST_F(PauseScreenTest, ALevelStopsInTheBackgroundAndUnderTheAppOpenCardAndWaitsForATapOnReturn) {
  intoRunningLevel();
  const RunState running = runState();
  advance(0.5f);
  ASSERT_NE(runState(), running) << "the level runs";

  const RunState left = runState();
  appState(false);
  advance(4.0f);
  EXPECT_EQ(runState(), left) << "nothing moved in the background";

  appState(true);
  advance(0.5f);
  EXPECT_EQ(drawnOnTop(), (std::vector<std::string>{"PauseCard", "AppOpenPanel"})) << "the cover over the card";
  EXPECT_EQ(pauseText(), "TAP TO CONTINUE");
  tapAt({270.0f, 480.0f});  // on the cover: taken, and ignored
  advance(1.0f);
  EXPECT_EQ(drawnOnTop().back(), "AdCard") << "the app-open card over the paused level";
  advance(30.0f);
  EXPECT_EQ(runState(), left) << "nothing moved under the card";
  tap("AdClose");
  advance(2.0f);
  EXPECT_EQ(drawnOnTop(), std::vector<std::string>{"PauseCard"}) << "the card's CLOSE does not continue the level";
  EXPECT_EQ(runState(), left);

  tapAt({270.0f, 300.0f});
  advance(0.5f);
  EXPECT_TRUE(drawnOnTop().empty());
  EXPECT_GT(runState().rig.z, left.rig.z) << "the level goes on from where it stood";
}

TEST_F(PauseScreenTest, TheMenuGoesOnAtOnceAfterTheAppOpenCardAndTheCoverTakesEveryPress) {
  const int cash = PlayerPrefManager::getCash();
  appState(false);
  advance(1.0f);
  appState(true);
  advance(0.3f);
  ASSERT_EQ(drawnOnTop(), std::vector<std::string>{"AppOpenPanel"});
  tap("BuyButton");
  tap("PlayButton");
  advance(2.0f);
  ASSERT_EQ(drawnOnTop(), (std::vector<std::string>{"AppOpenPanel", "AdCard"})) << "the card over the cover";
  advance(5.0f);
  tap("AdClose");
  EXPECT_EQ(drawnOnTop(), std::vector<std::string>{}) << "no tap to continue in the menu";
  EXPECT_EQ(PlayerPrefManager::getCash(), cash) << "BUY under the cover bought nothing";
  EXPECT_EQ(engine.world.activeScene(), kMainMenuScene) << "PLAY under the cover did not start a level";
  tap("PlayButton");
  advance(1.0f);
  EXPECT_EQ(engine.world.activeScene(), kGameplayScene);
}

// Before START the level is not under way: its cover and card pass with no tap to continue.
TEST_F(PauseScreenTest, StartUnderTheCoverDoesNotStartTheLevel) {
  tap("PlayButton");
  advance(1.0f);
  const RunState waiting = runState();
  appState(false);
  appState(true);
  advance(0.3f);
  tap("StartButton");
  advance(1.5f);
  tap("AdClose");  // still counting down: no close yet
  advance(5.0f);
  tap("AdClose");
  EXPECT_TRUE(drawnOnTop().empty());
  advance(0.5f);
  EXPECT_EQ(runState().rig, waiting.rig) << "START under the cover did nothing: the level waits for it";
  tap("StartButton");
  advance(0.5f);
  EXPECT_GT(runState().rig.z, waiting.rig.z);
}

// The claim's payout comes under the card (so a closed program keeps it), but the
// coins' flight and the way out of the level wait until the player has closed it.
TEST_F(PauseScreenTest, TheClaimIsPaidUnderTheRewardedCardAndTheLevelLeavesOnlyOnceItIsClosed) {
  intoRunningLevel();
  ReferenceManager::instance->globalEventSystem->missionComplete();
  advance(1.5f);
  const int cash = PlayerPrefManager::getCash();
  tap("ByAdButton");
  advance(1.0f);
  ASSERT_EQ(drawnOnTop(), std::vector<std::string>{"AdCard"});
  advance(10.0f);
  EXPECT_GT(PlayerPrefManager::getCash(), cash) << "paid at the end of the ad's play";
  EXPECT_EQ(engine.world.activeScene(), kGameplayScene) << "still in the level under the card";
  tap("AdClose");
  EXPECT_TRUE(drawnOnTop().empty()) << "no tap to continue after an ad";
  advance(4.0f);
  EXPECT_NE(engine.world.activeScene(), kGameplayScene) << "the level is left once the card has gone";
}

}  // namespace
}  // namespace engine
