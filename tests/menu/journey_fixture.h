#pragma once
// Tests of a player's way through the game: the whole program in-process (an
// Engine on a fresh data folder with the bundled content), clicks turned into
// presses as in the window, and a pointer that clicks controls and drags boxes
// of the merge grid the way a finger would. Scenes load as a player meets them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/engine.h"
#include "app/frame_systems.h"
#include "menu/cell_data.h"
#include "platform/ui/ui_clicks.h"
#include "scenes/game_content.h"
#include "support/temp_dir.h"

class JourneyTest : public ::testing::Test {
 protected:
  // Rewards are claimed by diamonds unless the ad network fills.
  explicit JourneyTest(engine::AdsMode ads = engine::AdsMode::Fail);
  ~JourneyTest() override;  // puts back the run-wide values a level sets

  void toMenu();                        // the splash, then the main menu's first frames
  bool click(const std::string& name);  // pointer over the control, down and up; false when nothing took it
  void drag(int fromCell, int toCell);  // a box dragged from one cell onto another
  void chooseGun(int number);           // GUNS, the gun's button, CLOSE
  void advance(float seconds);          // whole frames of 1/60 s
  void completeLevel();                 // the rig reaches the finish, the reward is paid by diamonds, the menu shows

  CellData& cell(int index) const;  // by myIndex, grid and upgrade cells alike
  engine::World& world() { return engine_->world; }
  engine::Engine& program() { return *engine_; }

  TempDir data;
  GameContent content;

 private:
  void pointerAt(engine::Vec3 worldPoint);
  void frame();

  std::optional<engine::Engine> engine_;
  std::optional<engine::UiClicks> clicks_;
  std::optional<engine::FrameSystems> systems_;
};
