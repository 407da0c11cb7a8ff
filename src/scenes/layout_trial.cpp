/*
 * Plays one layout without a window, using the autoplay player, and compares the damage its
 * targets ask for with the damage the rig could fire. playLayout sets up an engine of its own, and
 * a callback after each frame samples the rig while it is shooting. The outcome and the time come
 * from the player's report once the run ends.
 */
#include "scenes/layout_trial.h"

#include <vector>

#include "flow/autoplay_player.h"
#include "flow/player_pref_manager.h"
#include "guns/shooting_mechanic.h"
#include "platform/app/engine.h"
#include "platform/app/headless_driver.h"
#include "platform/core/game_object.h"
#include "scenes/scene_table.h"
#include "track/bomb.h"
#include "track/gift.h"
#include "track/target_gate.h"
#include "track/tower.h"

namespace {

template <class Target>
std::vector<Target*> live(const engine::World& world) {
  std::vector<Target*> all, found;
  for (const engine::GameObject* root : world.roots()) {
    // Templates are only patterns for later copies; counting them would add targets that are not
    // on the track.
    if (root->isTemplate()) continue;
    root->getComponentsInChildren(found);
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

// The counters of the targets the run asks the guns to break; a wall a TNT charge
// blows up asks for nothing of its own.
double damageAsked(const engine::World& world) {
  const std::vector<Bomb*> charges = live<Bomb>(world);
  double asked = 0.0;
  for (const Bomb* bomb : charges) asked += bomb->Total_Count;
  for (const Gift* gift : live<Gift>(world)) asked += gift->Total_Count;
  for (const Tower* tower : live<Tower>(world)) asked += tower->Total_Count;
  for (const TargetGate* wall : live<TargetGate>(world)) {
    const engine::Vec3 at = wall->gameObject().position();
    bool blown = false;
    // One charge in reach is enough, and the edge counts: with a detectionRadius of 5, a wall
    // exactly 5 away adds nothing.
    for (const Bomb* bomb : charges) blown |= glm::distance(bomb->gameObject().position(), at) <= bomb->detectionRadius;
    if (!blown) asked += wall->Total_Count;
  }
  return asked;
}

}  // namespace

LayoutRun playLayout(const GameContent& content, const LayoutTrial& trial) {
  engine::Options options;
  options.headless = true;
  options.dataDir = trial.dataDir;
  options.seed = trial.seed;
  options.levels = 1;
  // The caller's content stays untouched. The copy is declared before the engine, so it is
  // destroyed after it and outlasts references held by the scenes.
  GameContent one = content;
  one.onlyLayout = trial.layout;
  engine::Engine engine(options, false);
  registerScenes(engine.world, one);
  PlayerPrefManager::SetGunDamageFireRate(PlayerPrefManager::GetCurrentGun(), trial.gunLevel);
  const AutoplayPlayer& player = addAutoplayPlayer(engine.world, 1, [](const std::string&) {});

  LayoutRun run;
  bool measured = false;
  engine::HeadlessRun headless;
  // The frame limit ends a run in which the player never finishes.
  headless.frameLimit = static_cast<std::int64_t>(AutoplayPlayer::secondsAtMost(1) / headless.frameSeconds);
  headless.afterFrame = [&](engine::World& world) {
    const Shooting_Mechanic* rig = Shooting_Mechanic::instance.get();
    if (world.activeScene() != kGameplayScene || !rig || !rig->isStarted) return;
    // Taken once, on the first frame seen with the rig started, before later shots can lower the
    // counters.
    if (!measured) run.damageAsked = damageAsked(world);
    measured = true;
    // Adds the damage possible in this frame, hit or miss: 10 damage at 4 shots a second from 2
    // points comes to 80 for each second of play.
    run.damageFired += rig->Shoot_Damage * rig->Shoot_FireRate * static_cast<double>(rig->shootPoints.size()) *
                       headless.frameSeconds;
  };
  engine::runHeadless(engine, headless);
  // A run cut off before any report leaves completed and seconds at their initial values.
  if (!player.reports().empty()) {
    run.completed = player.reports()[0].result == "complete";
    run.seconds = player.reports()[0].seconds;
  }
  return run;
}
