#pragma once
// The autoplay player of the headless run: plays the game through its real
// controls, as a person would, for a number of levels.
//
//   main menu      plays the menu through playMenu (presses PLAY without it), or asks the
//                  program to quit once `levels` levels are done
//   level          presses the start control, drags one finger towards the nearest green
//                  gate ahead (the centre when there is none), continues past the new-gun
//                  panel and, on the level-complete panel, claims the reward
//   reward         by rewarded ad first; when no ad pays, by 10 diamonds with the needle
//                  in the 8X zone; short of diamonds, NO THANKS once it shows (the base
//                  reward, claim "base"); "stuck" when nothing paid within kClaimSeconds
//   bonus offer    plays the bonus level (start control, then towards the nearest pickup) to its exit gate
//
// Rules
//  - It waits while a full-screen ad is on screen: nobody can press through one.
//  - One report per level, printed once the reward has been paid (or the player gave up);
//    the newest kKeptReports of them stay readable, so a long run's memory stays flat.
//  - A level not finished within kLevelSeconds of game time, or a reward it could not
//    claim within kClaimSeconds, ends the run: it reports, marks itself failed and quits.
//  - It lives on an object kept across scene loads, so it sees every scene.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/autoplay_steering.h"
#include "autoplay/level_report.h"
#include "flow/scene_lookups.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class ScriptedInput;
class World;
}  // namespace engine

class AutoplayPlayer : public engine::Behaviour<AutoplayPlayer> {
 public:
  static constexpr double kLevelSeconds = 300.0;  // game time a level may take
  static constexpr double kClaimSeconds = 30.0;   // game time the reward may take to claim
  static constexpr double kLookSeconds = 1.0;     // the pause before touching the complete panel
  static constexpr double kAdWaitSeconds = 3.0;   // how long an ad claim may take to pay
  // Reports kept in memory, oldest first; every one is printed.
  static constexpr std::size_t kKeptReports = 100;

  int levels = 0;                                     // levels to play before quitting
  std::function<void(const std::string&)> printLine;  // receives each level's JSON line
  // Set by the program from the layers above: one frame of playing the main menu,
  // and the guns the rig carries (reported as 0 without it).
  std::function<void(engine::World&, engine::ScriptedInput&)> playMenu;
  std::function<int()> gunsCarried;

  static double secondsAtMost(int levels);  // game time a run may take before the player gives up

  int played() const { return played_; }            // levels reported so far
  int bonusLevels() const { return bonusLevels_; }  // bonus levels played to their exit gate
  bool failed() const { return failed_; }           // a level timed out or got stuck
  const std::deque<LevelReport>& reports() const { return reports_; }

  void update() override;

 private:
  struct Run {  // the level being played
    bool started = false;
    bool complete = false;
    bool claimPressed = false;   // a claim button took the press
    std::string claim = "none";  // the last way tried
    double startedAt = 0.0;
    std::int64_t startFrame = 0;
    double completeAt = 0.0;
    std::int64_t completeFrame = 0;
    double claimPressedAt = 0.0;
    LevelReport report;
    std::vector<engine::Ref<Gate>> gates;
    std::vector<engine::Ref<AddGunsGate>> addGunGates;
  };

  void onMenu();
  void onLevel();
  void onBonus();
  void startLevel();
  void runLevel();
  void claimReward();
  void pressedClaim(const char* way);
  void finishLevel(const std::string& result);
  void steerTowards(const engine::GameObject& runner, float targetX);
  void liftFinger();
  void quit();
  double now() const;
  engine::Button* control(std::string_view name);  // the scene's control of that name, when active
  bool pressable(std::string_view name);
  bool press(std::string_view name);
  bool shown(std::string_view name);
  const engine::GameObject* rig();
  bool adOnScreen() const;
  engine::ScriptedInput* input() const;  // the program's pointer, null in a World without one

  Run run_;
  double bonusStartedAt_ = -1.0;
  AutoplayFinger finger_;
  SceneLookups lookups_;
  int played_ = 0;
  int bonusLevels_ = 0;
  int freeCells_ = 0;  // the grid's empty cells when the menu was last played
  bool failed_ = false;
  bool quitting_ = false;
  std::deque<LevelReport> reports_;
};

// Puts the player on its own object, kept across scene loads; call before the first scene loads.
AutoplayPlayer& addAutoplayPlayer(engine::World& world, int levels, std::function<void(const std::string&)> printLine);
