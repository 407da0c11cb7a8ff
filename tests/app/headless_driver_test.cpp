/*
 * Drives the whole program without a window and checks each way a run can end: scene reached, quit
 * requested or frame limit. Two small scenes stand for splash and menu, each holding a probe that
 * triggers the next step at a chosen frame. A last test checks what the engine leaves on disk.
 */
#include "app/headless_driver.h"

#include <gtest/gtest.h>

#include "app/engine_fixture.h"
#include "platform/store/sqlite_store.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// Counts its starts and frames; asks the program to stop after `quitAfter` frames.
struct Probe : Behaviour<Probe> {
  // Frames are compared after counting up from 0, so -1 never matches and switches that step off.
  int starts = 0, frames = 0, quitAfter = -1, loadAfter = -1, loadIndex = 0;
  void start() override { ++starts; }
  void update() override {
    ++frames;
    if (frames == quitAfter) world().service<QuitRequest>().requestQuit();
    if (frames == loadAfter) world().loadScene(loadIndex);
  }
};

struct HeadlessDriverTest : EngineFixture {
  Probe* probes[2] = {};

  // The scene builders run when their scene loads, so a probe pointer stays null until then.
  void scenes(int loadMenuAfter, int quitAfter = -1) {
    engine.world.registerScene(0, [=, this](World& w) {
      probes[0] = &w.create("splash").addComponent<Probe>();
      probes[0]->loadAfter = loadMenuAfter;
      probes[0]->loadIndex = 1;
    });
    engine.world.registerScene(1, [=, this](World& w) {
      probes[1] = &w.create("menu").addComponent<Probe>();
      probes[1]->quitAfter = quitAfter;
    });
  }
};

TEST_F(HeadlessDriverTest, StopsOnceTheMenuHasRunItsStartSteps) {
  scenes(3);
  HeadlessRun run;
  run.stopAtScene = 1;
  EXPECT_EQ(runHeadless(engine, run), RunEnd::SceneReached);
  EXPECT_EQ(probes[1]->starts, 1);
  EXPECT_EQ(probes[1]->frames, 1);
  // Three splash frames, the third asking for the menu, and one menu frame make 4.
  EXPECT_EQ(engine.world.clock().frameCount, 4);
}

TEST_F(HeadlessDriverTest, StopsAfterTheFrameInWhichTheGameAskedToQuit) {
  scenes(1, 5);
  EXPECT_EQ(runHeadless(engine, HeadlessRun{}), RunEnd::QuitRequested);
  EXPECT_EQ(probes[1]->frames, 5);
}

TEST_F(HeadlessDriverTest, ARunThatNeverFinishesEndsAtTheFrameLimit) {
  // With -1 the splash never loads the menu, so scene 1 is out of reach and the limit of 50 frames
  // ends the run.
  scenes(-1);
  HeadlessRun run;
  run.stopAtScene = 1;
  run.frameLimit = 50;
  EXPECT_EQ(runHeadless(engine, run), RunEnd::FrameLimit);
  EXPECT_EQ(probes[0]->frames, 50);
  EXPECT_NEAR(engine.world.clock().time, 50.0 / 60.0, 1e-4);
}

TEST(Engine, ProvidesItsStoreAndSavesPendingChangesOnANormalExit) {
  TempDir dir;
  Options options;
  options.dataDir = dir.path();
  {
    // The inner block destroys the engine before the files are read, so the checks see what its
    // shutdown wrote.
    Engine engine(options);
    ASSERT_EQ(engine.world.findService<Store>(), &engine.frameSaves);
    engine.world.service<Store>().setInt("Level", 6);
    engine.log.info("hello from the test");
  }
  EXPECT_EQ(storedRows(dir / "progress.db").at("Level"), 6);
  EXPECT_NE(readBytes(dir / "trackfire.log").find("info: hello from the test\n"), std::string::npos);
}

}  // namespace
}  // namespace engine
