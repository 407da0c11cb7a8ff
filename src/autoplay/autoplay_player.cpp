/*
 * Plays whole levels by looking at the active scene once a frame and pressing or steering
 * accordingly. run_ carries one level from startLevel() through runLevel() and claimReward() to
 * finishLevel(), which files the report; onMenu() then clears it for the next level. After a paid
 * level the player goes on until onMenu() sees that enough have been played, while a timeout or an
 * unpaid claim sets failed_ and quits at once. Once quitting_ is set, update() does nothing more.
 */
#include "autoplay/autoplay_player.h"

#include <cmath>
#include <string_view>

#include "autoplay/autoplay_steering.h"
#include "flow/pickup_steering.h"
#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "hubs/scene_index.h"
#include "menu/cell_data.h"
#include "menu/grid_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/core/game_object.h"
#include "platform/core/quit_request.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "track/rewarded_bar.h"

namespace {

constexpr int kDiamondPrice = 10;  // what the reward bar's diamond claim costs

// The merge grid's empty cells as the menu shows them (the upgrade cells are not the grid's).
int emptyGridCells() {
  const GridManager* grid = GridManager::instance.get();
  if (!grid) return 0;
  int empty = 0;
  for (const engine::Ref<CellData>& cell : grid->cells)
    if (cell && cell->boxLevel == 0) ++empty;
  return empty;
}

}  // namespace

AutoplayPlayer& addAutoplayPlayer(engine::World& world, int levels, std::function<void(const std::string&)> printLine) {
  AutoplayPlayer* player = nullptr;
  // `player` is assigned inside the batch and dereferenced right after it, so the callable has to
  // have run by the time batch() returns.
  world.batch([&] {
    engine::GameObject& object = world.create("AutoplayPlayer");
    world.keepAcrossLoads(object);
    player = &object.addComponent<AutoplayPlayer>();
    player->levels = levels;
    player->printLine = std::move(printLine);
  });
  return *player;
}

double AutoplayPlayer::secondsAtMost(int levels) {
  constexpr double kSplashAndMenu = 10.0;  // the splash's 3.5 s, the menu and the 2 s hand-over, with room
  // Each level is allowed 300 s of play, 30 s of claiming, 300 s for a bonus level and 10 s of
  // menu, 640 s in all; two levels give 10 + 1280 = 1290.
  return kSplashAndMenu + levels * (kLevelSeconds + kClaimSeconds + kLevelSeconds + kSplashAndMenu);
}

void AutoplayPlayer::update() {
  // No menu frame is played during an ad either; AutoplayMenuPlayer::play notices that gap through
  // lastSeen_ and settles again.
  if (quitting_ || adOnScreen()) return;
  switch (world().activeScene()) {
    case kMainMenuScene:
      onMenu();
      break;
    case kGameplayScene:
      onLevel();
      break;
    case kBonusScene:
      onBonus();
      break;
    default:
      break;
  }
}

void AutoplayPlayer::onMenu() {
  liftFinger();  // the bonus level's exit gate brings the game here with the finger still down
  run_ = Run{};
  // A start time of 0 or more means a bonus level was begun. Clearing it right after counting
  // matters because this runs on every menu frame.
  if (bonusStartedAt_ >= 0.0) ++bonusLevels_;  // its exit gate brought the game back here
  bonusStartedAt_ = -1.0;
  // Tested in the menu and not in finishLevel(), so a bonus level offered after the last level is
  // still played.
  if (played_ >= levels) {
    quit();
    return;
  }
  freeCells_ = emptyGridCells();
  engine::ScriptedInput* pointer = input();
  if (playMenu && pointer)
    playMenu(world(), *pointer);
  else
    press("PlayButton");
}

void AutoplayPlayer::onLevel() {
  // Both panels come before the run_ checks, because after the report this method returns early
  // and would leave them unpressed.
  if (shown("BonusePanel")) {
    press("PlayBonusButton");
    return;
  }
  if (shown("NewGunPanel")) {
    press("NewGunContinueButton");
    return;
  }
  if (!run_.started) {
    if (pressable("StartButton")) startLevel();
    return;
  }
  if (!run_.complete) {
    runLevel();
    return;
  }
  // A non-empty result doubles as the mark that this level is reported, which prevents a second
  // report.
  if (!run_.report.result.empty()) return;  // reported: the game hands over to the next scene
  claimReward();
}

void AutoplayPlayer::startLevel() {
  run_.started = true;
  run_.startedAt = now();
  run_.startFrame = world().clock().frameCount;
  run_.report.level = PlayerPrefManager::getLevel();
  run_.report.layout = ReferenceManager::gameIndex;
  run_.report.gunLevel = PlayerPrefManager::getPowerUpLevel();
  run_.report.freeCells = freeCells_;
  if (const ReferenceManager* registry = ReferenceManager::instance.get(); registry && registry->level)
    run_.report.signature = registry->level->signature;
  // Gathered once per level: steeringTarget passes over null refs and inactive gates, but a gate
  // created after this is not steered to.
  run_.gates = gatesOf(world());
  run_.addGunGates = addGunGatesOf(world());
  press("StartButton");
}

void AutoplayPlayer::runLevel() {
  // Looked at before the time limit, so a level that completes on the very frame the limit passes
  // still counts.
  if (shown("LvlCompleteMenu")) {
    run_.complete = true;
    run_.completeAt = now();
    // Kept so that finishLevel() can leave the time spent claiming out of the level's seconds and
    // frames.
    run_.completeFrame = world().clock().frameCount;
    run_.report.guns = gunsCarried ? gunsCarried() : 0;
    liftFinger();
    return;
  }
  if (now() - run_.startedAt > kLevelSeconds) {
    finishLevel("timeout");
    return;
  }
  if (const engine::GameObject* runner = rig())
    steerTowards(*runner, steeringTarget(run_.gates, run_.addGunGates, runner->position()));
}

void AutoplayPlayer::claimReward() {
  engine::World& w = world();
  // Tested ahead of the deadlines, so a reward that arrives at the last moment is not reported as
  // stuck.
  if (run_.claimPressed && shown("Cash_Animation")) {  // next ran: the reward is paid
    finishLevel("complete");
    return;
  }
  const double waited = now() - run_.completeAt;
  if (waited < kLookSeconds) return;
  if (waited > kClaimSeconds) {
    finishLevel("stuck");
    return;
  }
  // A claim pressed at 5.0 blocks further presses until 8.0, unless the payment shows first.
  if (run_.claimPressed && now() - run_.claimPressedAt < kAdWaitSeconds) return;  // an ad may still pay
  // The ad first; when it did not pay, diamonds if there are enough, else NO THANKS.
  const bool adTried = run_.claim == "ad";
  // With enough diamonds this branch returns whether or not it pressed, and tries again each frame
  // until the needle is on 8. If that claim does not pay, `claim` is no longer "ad" and the ad
  // gets another turn.
  if (adTried && PlayerPrefManager::getDiamond() >= kDiamondPrice) {
    const RewardedBar* bar = w.findComponent<RewardedBar>();
    if (bar && bar->multipleAtPress() == 8 && press("ByDiamondButton")) pressedClaim("diamonds");
    return;
  }
  // While NO THANKS cannot be pressed yet, control falls through and the ad is tried again.
  if (adTried && pressable("NoThanksButton")) {
    if (press("NoThanksButton")) pressedClaim("base");
    return;
  }
  if (press("ByAdButton")) pressedClaim("ad");
}

// Called after a button has taken the press. It restarts the wait for payment, and the way
// recorded here decides what claimReward() tries next.
void AutoplayPlayer::pressedClaim(const char* way) {
  run_.claim = way;
  run_.claimPressed = true;
  run_.claimPressedAt = now();
}

void AutoplayPlayer::finishLevel(const std::string& result) {
  LevelReport& report = run_.report;
  report.result = result;
  const bool paid = result == "complete";
  report.claim = paid ? run_.claim : "none";
  const RewardedBar* bar = world().findComponent<RewardedBar>();
  report.multiplier = paid && bar ? bar->multiple : 0;
  const double endedAt = run_.complete ? run_.completeAt : now();
  const std::int64_t endFrame = run_.complete ? run_.completeFrame : world().clock().frameCount;
  // Rounded to milliseconds: 63.4567 s becomes 63.457.
  report.seconds = std::round((endedAt - run_.startedAt) * 1000.0) / 1000.0;
  report.frames = endFrame - run_.startFrame;
  report.cash = PlayerPrefManager::getCash();
  report.diamonds = PlayerPrefManager::getDiamond();
  report.gifts = PlayerPrefManager::getGift();
  report.gunsUnlocked = PlayerPrefManager::getLastNewGun();
  // Dropping the oldest before adding keeps the list at kKeptReports or fewer.
  if (reports_.size() == kKeptReports) reports_.pop_front();
  reports_.push_back(report);
  // Failed levels count as played too.
  ++played_;
  if (printLine) printLine(toJsonLine(report));
  if (!paid) {
    failed_ = true;
    world().log().error("autoplay: level " + std::to_string(report.level) + " " + result);
    quit();
  }
}

void AutoplayPlayer::onBonus() {
  engine::World& w = world();
  if (bonusStartedAt_ < 0.0) {
    // The clock starts once the button has taken the press; until then each frame tries again.
    if (pressable("BonusStartButton") && press("BonusStartButton")) bonusStartedAt_ = now();
    return;
  }
  // A bonus level files no report of its own, so a timeout here shows in the log and in failed_.
  if (now() - bonusStartedAt_ > kLevelSeconds) {
    failed_ = true;
    w.log().error("autoplay: the bonus level did not reach its exit gate");
    quit();
    return;
  }
  if (const engine::GameObject* runner = rig())
    steerTowards(*runner, pickupTarget(lookups_.tagged(w, "Pickup"), runner->position()));
}

void AutoplayPlayer::steerTowards(const engine::GameObject& runner, float targetX) {
  if (engine::ScriptedInput* pointer = input()) finger_.steer(*pointer, runner, targetX);
}

void AutoplayPlayer::liftFinger() {
  // Harmless with no finger down, since lift() ends a touch only when it holds an id; onMenu()
  // relies on this every frame.
  if (engine::ScriptedInput* pointer = input()) finger_.lift(*pointer);
}

void AutoplayPlayer::quit() {
  quitting_ = true;
  liftFinger();
  // This is a request, so frames may still follow; quitting_ keeps them idle.
  if (auto* program = world().findService<engine::QuitRequest>()) program->requestQuit();
}

double AutoplayPlayer::now() const { return world().clock().time; }

engine::Button* AutoplayPlayer::control(std::string_view name) {
  engine::GameObject* object = lookups_.find(world(), name);
  return object ? object->getComponent<engine::Button>() : nullptr;
}

bool AutoplayPlayer::pressable(std::string_view name) {
  engine::Button* button = control(name);
  return button && button->pressable();
}

bool AutoplayPlayer::press(std::string_view name) {
  engine::Button* button = control(name);
  // False when the button is missing or refuses the press. Callers record a claim or a start time
  // on true alone.
  return button && button->press();
}

bool AutoplayPlayer::shown(std::string_view name) { return lookups_.find(world(), name) != nullptr; }

const engine::GameObject* AutoplayPlayer::rig() { return lookups_.findWithTag(world(), "Player"); }

bool AutoplayPlayer::adOnScreen() const {
  const auto* ads = world().findService<engine::SimulatedAdNetwork>();
  return ads && ads->showing().has_value();
}

engine::ScriptedInput* AutoplayPlayer::input() const { return world().findService<engine::ScriptedInput>(); }
