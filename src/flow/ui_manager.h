#pragma once
// The in-game screens of the gameplay scene and the level flow they drive:
// starting the mission, the level-complete flow with its interstitial, the
// multiplied reward and where the game goes next (main menu or bonus offer).
//
// Rules
//  - Completion raises the stored level and saves it before the level-complete
//    panel shows, so quitting there keeps the next level's number.
//  - The interstitial (from level 3 on, 0.5 s later) and the hand-over of Next
//    (2 s later) are delayed calls in real time that die with the scene.
//  - The ad manager and the analytics wrappers are called through their single
//    instances and skipped while those do not exist.

#include <array>
#include <string_view>
#include <vector>

#include "flow/level_screens.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class SoundManger;

class UiManager : public engine::Behaviour<UiManager, LevelScreens> {
 public:
  static inline engine::Ref<UiManager> Instance;  // the registered screen manager
  static constexpr float kInterstitialDelay = 0.5f;
  static constexpr float kLeaveDelay = 2.0f;

  std::vector<engine::Ref<engine::GameObject>> GameScreens;  // hidden together by DisableAllPanels
  engine::Ref<engine::GameObject> InGameUi;                  // shown while the level is played
  engine::Ref<engine::GameObject> LvlCompleteMenu;           // holds the reward bar
  engine::Ref<engine::GameObject> BonusePanel;               // the bonus-level offer
  engine::Ref<engine::GameObject> NewGunPanel;               // the new-gun announcement
  engine::Ref<engine::GameObject> Cash_Animation;            // plays the cash animation when activated
  engine::Ref<engine::Text> Level_Text;
  engine::Ref<engine::Text> Cash_txt;
  engine::Ref<engine::Text> Diamond_txt;

  void ShowInGameUi();              // writes level, cash and diamonds, shows the in-game panel
  void OnStartGame();               // reports the level start, raises OnMissionStarted
  void ShowLevelCompleteMenu();     // on OnMissionComplete: report, interstitial, level + 1, panel
  void ShowBalance(Balance balance, int value) override;  // writes Cash_txt or Diamond_txt
  void MultiplyReward(int multiplyer) override;  // adds multiplyer × the layout's three rewards, one save
  void Next() override;             // cash animation; 2 s later the bonus offer or the main menu
  void ShowNewGun() override;       // the new-gun panel
  void ShowBounesLevel();           // the bonus-level offer
  void PlayBonusLevel();            // loads the bonus level
  void CashAnimation();             // plays Cash_Add, activates Cash_Animation
  void GA_FB_Start(int level);      // "LevelStart<level>" and LevelStarted to the analytics
  void GA_FB_Pass(int level);       // "LevelComplete<level>" and LevelComplete to the analytics
  void ShowMainMenu() {}
  void Restart() {}
  void Setting() {}

  // Operations a developer can run by label from a debugging front-end.
  struct DeveloperCommand {
    std::string_view label;
    void (UiManager::*run)();
  };
  static const std::array<DeveloperCommand, 5> DeveloperCommands;

  void onCreate() override;
  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void DisableAllPanels();
  void ShowLevelFailMenu() {}
  void leaveLevel();
  void showLabels();
  void play(engine::Ref<engine::SoundSource> SoundManger::*sound) const;

  bool completed_ = false;  // the level was completed: a second finish met in the same step counts for nothing
};
