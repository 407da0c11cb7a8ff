#include "flow/autoplay_player.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "platform/app/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "run/player_controller.h"
#include "run/player_controller_for_bnus_level.h"
#include "scenes/scene_table.h"
#include "track/gate.h"
#include "track/rewarded_bar.h"

namespace {

constexpr int kDiamondPrice = 10;       // what the reward bar's diamond claim costs
constexpr float kLookAhead = 25.0f;     // how far ahead a gate draws the finger
constexpr float kPassed = 1.0f;         // how far behind the rig a gate stops drawing it
constexpr float kSameRow = 1.0f;        // gates this close in z stand side by side
constexpr float kDragGain = 0.3f;       // share of the distance to the target dragged per frame
constexpr float kMaxDragPixels = 12.0f; // a brisk drag: about a screen width a second

engine::Button* control(const engine::World& world, std::string_view name) {
  engine::GameObject* object = world.find(name);
  return object ? object->getComponent<engine::Button>() : nullptr;
}

bool pressable(const engine::World& world, std::string_view name) {
  engine::Button* button = control(world, name);
  return button && button->pressable();
}

bool press(const engine::World& world, std::string_view name) {
  engine::Button* button = control(world, name);
  return button && button->press();
}

bool shown(const engine::World& world, std::string_view name) { return world.find(name) != nullptr; }

// Every stat gate of the placed level, spawned ones included.
std::vector<engine::Ref<Gate>> gatesOf(const engine::World& world) {
  std::vector<Gate*> found;
  for (engine::GameObject* root : world.roots())
    if (!root->isTemplate()) root->getComponentsInChildren(found);
  return {found.begin(), found.end()};
}

// The x of the nearest green gate ahead (the bigger count of a row side by side), else the centre.
float steeringTarget(const std::vector<engine::Ref<Gate>>& gates, engine::Vec3 rig) {
  const Gate* best = nullptr;
  float bestZ = 0.0f;
  for (const engine::Ref<Gate>& ref : gates) {
    const Gate* gate = ref.get();
    if (!gate || !gate->IsGreenGate || !gate->gameObject().activeInHierarchy()) continue;
    const engine::Vec3 at = gate->gameObject().position();
    if (at.z < rig.z - kPassed || at.z > rig.z + kLookAhead) continue;
    const bool nearer = !best || at.z < bestZ - kSameRow;
    const bool sameRowBigger = best && std::abs(at.z - bestZ) <= kSameRow && gate->Total_Count > best->Total_Count;
    if (nearer || sameRowBigger) {
      best = gate;
      bestZ = at.z;
    }
  }
  return best ? best->gameObject().position().x : 0.0f;
}

struct Bounds {
  float minX = -0.8f;
  float maxX = 0.8f;
  float gain = 1.0f;  // rig x per percent of screen width dragged per second
};

// The steering of the rig, in the gameplay or in the bonus level.
Bounds steeringOf(const engine::GameObject& rig) {
  if (const auto* steering = rig.getComponent<PlayerController>())
    return {steering->minClampX, steering->maxClampX, steering->inputSpeed};
  if (const auto* steering = rig.getComponent<PlayerControllerForBnusLevel>())
    return {steering->minClampX, steering->maxClampX, steering->inputSpeed};
  return {};
}

}  // namespace

AutoplayPlayer& addAutoplayPlayer(engine::World& world, int levels,
                                  std::function<void(const std::string&)> printLine) {
  AutoplayPlayer* player = nullptr;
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
  return kSplashAndMenu + levels * (kLevelSeconds + kClaimSeconds + kLevelSeconds + kSplashAndMenu);
}

void AutoplayPlayer::update() {
  if (quitting_ || adOnScreen()) return;
  switch (world().activeScene()) {
    case kMainMenuScene: onMenu(); break;
    case kGameplayScene: onLevel(); break;
    case kBonusScene: onBonus(); break;
    default: break;
  }
}

void AutoplayPlayer::onMenu() {
  run_ = Run{};
  if (bonusStartedAt_ >= 0.0) ++bonusLevels_;  // its exit gate brought the game back here
  bonusStartedAt_ = -1.0;
  if (played_ >= levels) {
    quit();
    return;
  }
  press(world(), "PlayButton");
}

void AutoplayPlayer::onLevel() {
  engine::World& w = world();
  if (shown(w, "BonusePanel")) {
    press(w, "PlayBonusButton");
    return;
  }
  if (shown(w, "NewGunPanel")) {
    press(w, "NewGunContinueButton");
    return;
  }
  if (!run_.started) {
    if (pressable(w, "StartButton")) startLevel();
    return;
  }
  if (!run_.complete) {
    runLevel();
    return;
  }
  if (!run_.report.result.empty()) return;  // reported: the game hands over to the next scene
  claimReward();
}

void AutoplayPlayer::startLevel() {
  run_.started = true;
  run_.startedAt = now();
  run_.startFrame = world().clock().frameCount;
  run_.report.level = PlayerPrefManager::GetLevel();
  run_.report.layout = ReferenceManager::gameIndex;
  run_.gates = gatesOf(world());
  press(world(), "StartButton");
}

void AutoplayPlayer::runLevel() {
  if (shown(world(), "LvlCompleteMenu")) {
    run_.complete = true;
    run_.completeAt = now();
    run_.completeFrame = world().clock().frameCount;
    liftFinger();
    return;
  }
  if (now() - run_.startedAt > kLevelSeconds) {
    finishLevel("timeout");
    return;
  }
  if (const engine::GameObject* rig = world().findWithTag("Player"))
    steerTowards(steeringTarget(run_.gates, rig->position()));
}

void AutoplayPlayer::claimReward() {
  engine::World& w = world();
  if (run_.claimPressed && shown(w, "Cash_Animation")) {  // Next ran: the reward is paid
    finishLevel("complete");
    return;
  }
  const double waited = now() - run_.completeAt;
  if (waited < kLookSeconds) return;
  if (waited > kClaimSeconds) {
    finishLevel("stuck");
    return;
  }
  if (run_.claimPressed && now() - run_.claimPressedAt < kAdWaitSeconds) return;  // an ad may still pay
  // The ad first; when it did not pay, diamonds if there are enough, else the ad again.
  const bool adTried = run_.claim == "ad";
  if (adTried && PlayerPrefManager::GetDiamond() >= kDiamondPrice) {
    const RewardedBar* bar = w.findComponent<RewardedBar>();
    if (bar && bar->multiple == 8 && press(w, "ByDiamondButton")) pressedClaim("diamonds");
    return;
  }
  if (press(w, "ByAdButton")) pressedClaim("ad");
}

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
  report.seconds = std::round((endedAt - run_.startedAt) * 1000.0) / 1000.0;
  report.frames = endFrame - run_.startFrame;
  report.cash = PlayerPrefManager::GetCash();
  report.diamonds = PlayerPrefManager::GetDiamond();
  report.gifts = PlayerPrefManager::GetGift();
  reports_.push_back(report);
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
    if (pressable(w, "BonusStartButton") && press(w, "BonusStartButton")) bonusStartedAt_ = now();
    return;
  }
  if (now() - bonusStartedAt_ > kLevelSeconds) {
    failed_ = true;
    w.log().error("autoplay: the bonus level did not reach its exit gate");
    quit();
    return;
  }
  steerTowards(0.0f);
}

void AutoplayPlayer::steerTowards(float targetX) {
  engine::Engine* engine = program();
  const engine::GameObject* rig = world().findWithTag("Player");
  if (!engine || !rig) return;
  engine::ScriptedInput& input = engine->input;
  const float width = static_cast<float>(input.screenWidth());
  const Bounds bounds = steeringOf(*rig);
  targetX = std::clamp(targetX, bounds.minX, bounds.maxX);
  if (finger_ < 0 || fingerX_ < 0.0f || fingerX_ > width) {  // a fresh grip in the middle of the screen
    liftFinger();
    fingerX_ = width * 0.5f;
    finger_ = input.touchDown({fingerX_, input.screenHeight() * 0.25f});
    return;
  }
  // A drag of p pixels moves the rig by gain × p / (width × 0.01) × frame time.
  const float dt = std::max(world().clock().deltaTime, 1e-4f);
  const float pixels = (targetX - rig->position().x) * kDragGain * width * 0.01f / (bounds.gain * dt);
  fingerX_ += std::clamp(pixels, -kMaxDragPixels, kMaxDragPixels);
  input.setTouch(finger_, {fingerX_, input.screenHeight() * 0.25f});
}

void AutoplayPlayer::liftFinger() {
  if (engine::Engine* engine = program(); engine && finger_ >= 0) engine->input.endTouch(finger_);
  finger_ = -1;
}

void AutoplayPlayer::quit() {
  quitting_ = true;
  liftFinger();
  if (engine::Engine* engine = program()) engine->requestQuit();
}

double AutoplayPlayer::now() const { return world().clock().time; }

bool AutoplayPlayer::adOnScreen() const {
  const engine::Engine* engine = program();
  return engine && engine->ads.showing().has_value();
}

engine::Engine* AutoplayPlayer::program() const { return world().findService<engine::Engine>(); }
