/*
 * Plays one level of one layout in its own headless engine and takes two figures through the
 * afterFrame hook: the counters standing when play starts, and the damage the guns could fire
 * while it lasts. The player's report then supplies the result and the time.
 */
#include "app/layout_trial.h"

#include <vector>

#include "app/engine.h"
#include "app/headless_driver.h"
#include "autoplay/autoplay_player.h"
#include "hubs/gun_ladder.h"
#include "platform/core/game_object.h"
#include "rig/shooting_mechanic.h"
#include "scenes/scene_table.h"
#include "track/bomb.h"
#include "track/gift.h"
#include "track/target_gate.h"
#include "track/tower.h"

namespace {

// Gathers the components of one type under the world's roots, leaving out template roots with what
// hangs below them.
template <class Target>
std::vector<Target*> live(const engine::World& world) {
  std::vector<Target*> all, found;
  for (const engine::GameObject* root : world.roots()) {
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
  for (const Bomb* bomb : charges) asked += bomb->totalCount;
  for (const Gift* gift : live<Gift>(world)) asked += gift->totalCount;
  for (const Tower* tower : live<Tower>(world)) asked += tower->totalCount;
  for (const TargetGate* wall : live<TargetGate>(world)) {
    const engine::Vec3 at = wall->gameObject().position();
    bool blown = false;
    // The edge counts as inside: with a radius of 5, a wall 5 away is left out of the sum and one
    // 5.1 away is added.
    for (const Bomb* bomb : charges) blown |= glm::distance(bomb->gameObject().position(), at) <= bomb->detectionRadius;
    if (!blown) asked += wall->totalCount;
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
  // A copy, so fixing the layout does not touch the caller's content.
  GameContent one = content;
  one.onlyLayout = trial.layout;
  engine::Engine engine(options, false);
  registerScenes(engine.world, one);
  GunLadder::storeRow(trial.gunLevel);  // also the stored gun level a fresh layout is sized for
  const AutoplayPlayer& player = addAutoplayPlayer(engine.world, 1, [](const std::string&) {});

  LayoutRun run;
  bool measured = false;
  engine::HeadlessRun headless;
  headless.frameLimit = static_cast<std::int64_t>(AutoplayPlayer::secondsAtMost(1) / headless.frameSeconds);
  headless.afterFrame = [&](engine::World& world) {
    const ShootingMechanic* rig = ShootingMechanic::instance.get();
    if (world.activeScene() != kGameplayScene || !rig || !rig->isStarted) return;
    // Taken on the first counted frame alone, so the sum is not replaced by one made later in the
    // level.
    if (!measured) run.damageAsked = damageAsked(world);
    measured = true;
    // Firepower, hit or miss: damage 2, rate 3 and 4 shoot points make 24 a second, so 0.4 for a
    // frame of 1/60 s.
    run.damageFired +=
        rig->shootDamage * rig->shootFireRate * static_cast<double>(rig->shootPoints.size()) * headless.frameSeconds;
  };
  engine::runHeadless(engine, headless);
  // Without a report, completed and seconds keep the values a new LayoutRun has.
  if (!player.reports().empty()) {
    run.completed = player.reports()[0].result == "complete";
    run.seconds = player.reports()[0].seconds;
  }
  return run;
}
