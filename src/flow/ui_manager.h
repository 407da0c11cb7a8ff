#pragma once
// The in-game screens of the gameplay scene and the level flow they drive:
// starting the mission, the level-complete flow with its interstitial, the
// multiplied reward and where the game goes next (main menu or bonus offer).
//
// Rules
//  - Completion raises the stored level and saves it before the level-complete
//    panel shows, so quitting there keeps the next level's number.
//  - The interstitial (from level 3 on, 0.5 s later) and the hand-over of next
//    (2 s later) are delayed calls in real time that die with the scene.
//  - The ad manager and the analytics wrappers are called through their single
//    instances and skipped while those do not exist.

#include <array>
#include <string_view>
#include <vector>

#include "hubs/level_screens.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class SoundManager;

class UiManager : public engine::Behaviour<UiManager, LevelScreens> {
 public:
  static inline engine::Ref<UiManager> instance;  // the registered screen manager
  static constexpr float kInterstitialDelay = 0.5f;
  static constexpr float kLeaveDelay = 2.0f;

  std::vector<engine::Ref<engine::GameObject>> gameScreens;  // hidden together by disableAllPanels
  engine::Ref<engine::GameObject> inGameUi;                  // shown while the level is played
  engine::Ref<engine::GameObject> levelCompleteMenu;         // holds the reward bar
  engine::Ref<engine::GameObject> bonusPanel;                // the bonus-level offer
  engine::Ref<engine::GameObject> newGunPanel;               // the new-gun announcement
  engine::Ref<engine::GameObject> cashAnimation;             // plays the cash animation when activated
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> cashText;
  engine::Ref<engine::Text> diamondText;

  void showInGameUi();           // writes level, cash and diamonds, shows the in-game panel
  void onStartGame();            // reports the level start, raises onMissionStarted
  void showLevelCompleteMenu();  // on onMissionComplete: report, interstitial, level + 1, panel
  void showBalance(Balance balance, int value) override;  // writes cashText or diamondText
  void multiplyReward(int multiplier) override;           // adds multiplier × the layout's three rewards, one save
  void next() override;                                   // cash animation; 2 s later the bonus offer or the main menu
  void showNewGun() override;                             // the new-gun panel
  void showBonusLevel();                                  // the bonus-level offer
  void playBonusLevel();                                  // loads the bonus level
  void playCashAnimation();                               // plays cashAdd, activates cashAnimation
  void reportLevelStart(int level);                       // "LevelStart<level>" and levelStarted to the analytics
  void reportLevelPass(int level);                        // "LevelComplete<level>" and levelComplete to the analytics

  // Operations a developer can run by label from a debugging front-end. The main
  // menu, the fail screen and the settings have labels of their own but nothing to
  // show in the level: the menu is a scene of its own, a level cannot be lost and
  // the settings live in the menu. Their `run` is null.
  struct DeveloperCommand {
    std::string_view label;
    void (UiManager::*run)();  // null: the label does nothing
  };
  static const std::array<DeveloperCommand, 5> DeveloperCommands;

  void onCreate() override;
  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void disableAllPanels();
  void leaveLevel();
  void showLabels();
  void play(engine::Ref<engine::SoundSource> SoundManager::*sound) const;

  bool completed_ = false;  // the level was completed: a second finish met in the same step counts for nothing
};
