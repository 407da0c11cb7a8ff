// A still screen is drawn once and then left alone; whatever the player would
// see change (a press, a tween, an ad's countdown) brings the drawing back. The
// window and the browser ask the renderer, which asks FrameFingerprint of the
// frame's draw list: these tests ask the same of the real menu, frame by frame.

#include <gtest/gtest.h>

#include <string>

#include "app/engine.h"
#include "app/frame_systems.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_fingerprint.h"
#include "platform/render/label_font.h"
#include "platform/store/store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/ui_clicks.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct StillScreenTest : ::testing::Test {
  TempDir dir;
  GameContent content = loadGameContent(TRACKFIRE_SOURCE_DIR "/data");
  Options options = [this] {
    Options o;
    o.dataDir = dir.path();
    o.seed = 1;
    return o;
  }();
  Engine engine{options, false};
  UiClicks clicks{engine.world, engine.input};
  AdOverlay overlay{engine.world, engine.ads, engine.input};
  FrameSystems systems{engine, {.clicks = &clicks, .adOverlay = &overlay}};
  DrawList list{labelFont()};
  FrameFingerprint fingerprint;

  StillScreenTest() {
    registerScenes(engine.world, content);
    engine.input.setScreenSize(kWidth, kHeight);
    engine.world.loadSceneNow(0);  // the splash starts the ad manager, then hands over to the menu
  }

  // Steps one frame and says whether a window would draw and show it.
  bool frameDrawn() {
    engine.world.step(1.0f / 60.0f);
    list.gather(engine.world, kWidth, kHeight);
    return fingerprint.changed(list, {kWidth, kHeight, 0.0f, engine.world.clock().time, 7u});
  }
  // How many of the next `frames` frames a window would draw.
  int drawnOf(int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) drawn += frameDrawn() ? 1 : 0;
    return drawn;
  }
  void settle() { drawnOf(8 * 60); }
  Vec2 centreOf(const char* control) {
    const GameObject* object = engine.world.find(control);
    EXPECT_NE(object, nullptr) << control;
    return object ? widgetCentre(*object, Vec2(kWidth, kHeight)) : Vec2(0.0f);
  }
};

TEST_F(StillScreenTest, TheStillMenuIsDrawnOnceAndThenNotForAMinute) {
  EXPECT_TRUE(frameDrawn()) << "the first frame";
  settle();
  EXPECT_EQ(drawnOf(60 * 60), 0);
}

TEST_F(StillScreenTest, APressAfterAMinuteOfStillnessIsDrawnFromItsFirstFrame) {
  engine.world.service<Store>().setInt("Tutorial", 1);  // the drop is learnt: no hand hint moves over the box bought
  settle();
  ASSERT_EQ(drawnOf(60 * 60), 0);
  engine.input.setPointer(centreOf("BuyButton"));
  engine.input.setMouseButton(true);
  EXPECT_TRUE(frameDrawn()) << "BUY sinks under the finger";
  engine.input.setMouseButton(false);
  EXPECT_TRUE(frameDrawn()) << "it comes up, and the box it bought shows";
  settle();
  EXPECT_EQ(drawnOf(60), 0) << "and the menu is still again";
}

TEST_F(StillScreenTest, ATweenIsDrawnEveryFrameItMovesAndNoLonger) {
  settle();
  GameObject* play = engine.world.find("PlayButton");
  ASSERT_NE(play, nullptr);
  Tweens::of(engine.world).scale(*play, 1.2f, 0.5f);
  EXPECT_EQ(drawnOf(30), 30);
  drawnOf(5);
  EXPECT_EQ(drawnOf(60), 0);
}

// An app-open ad comes up when the game returns to the front: its card counts
// down whole seconds, so the frames that change its number are drawn.
TEST_F(StillScreenTest, AnAdsCountdownIsDrawnAsItTicks) {
  settle();
  engine.ads.notifyAppState(AppState::Background);
  engine.ads.notifyAppState(AppState::Foreground);
  std::string shown;
  int ticks = 0, drawnTicks = 0, framesOfTheCard = 0;
  for (int i = 0; i < 5 * 60; ++i) {
    const bool drawn = frameDrawn();
    const GameObject* card = engine.world.find("AdCountdown");
    if (!card || !card->activeInHierarchy()) continue;
    ++framesOfTheCard;
    const std::string now = card->getComponent<Text>()->text;
    if (now == shown) continue;
    shown = now;
    ++ticks;
    drawnTicks += drawn ? 1 : 0;
  }
  ASSERT_GT(framesOfTheCard, 0) << "the ad showed";
  EXPECT_GE(ticks, 2) << "the countdown counted";
  EXPECT_EQ(drawnTicks, ticks);
  settle();
  EXPECT_EQ(drawnOf(60), 0) << "after the ad the menu is still again";
}

}  // namespace
}  // namespace engine
