/*
 * Assembles the gameplay scene around one registry: the shooting rig, the chosen gun above it, the
 * LevelManager and the screens. The registry comes first because the rig's mover and controller
 * are published through it. buildShootingRig stands apart so that the shooting part can be built
 * without levels or screens.
 */
#include "scenes/gameplay_scene.h"

#include "flow/level_manager.h"
#include "rig/player_controller.h"
#include "rig/spline_move.h"
#include "scenes/game_screens.h"
#include "scenes/layout_prefab.h"
#include "scenes/prefabs/bullet.h"
#include "scenes/prefabs/gun_holder.h"
#include "scenes/prefabs/hit_effect.h"
#include "scenes/prefabs/rig.h"
#include "scenes/scene_holders.h"
#include "track/hit_popups.h"

namespace {

// The chosen gun rides over the character's gun sets, barrel forward, so the
// player sees the model and the upgrade parts bought in the menu.
void carryGunHolder(engine::World& world, engine::GameObject& rig) {
  engine::GameObject* character = rig.findChild("Character");
  // Without a Character child the holder hangs on the rig itself, so the gun still travels along.
  GunHolder holder = buildGunHolder(world, character ? character : &rig);
  holder.root.setLocalPosition({0.0f, 1.75f, 0.1f});
  holder.root.setLocalScale(engine::Vec3(0.9f));
}

}  // namespace

void buildGameplayScene(engine::World& world, const GameContent& content) {
  ReferenceManager& registry = buildRegistry(world);
  engine::GameObject& rig = buildShootingRig(world, registry, content.gunStats);
  carryGunHolder(world, rig);
  // A child of the rig, so the point stays 3 above and 2 ahead of it as it runs.
  engine::GameObject& addGunPos = world.create("Add_Gun_Pos", &rig);
  addGunPos.setLocalPosition({0.0f, 3.0f, 2.0f});
  registry.addGunPosition = &addGunPos;

  LevelManager& levels = world.create("LevelManager").addComponent<LevelManager>();
  levels.levelPosition = &world.create("Level_Pos");
  levels.onlyLayout = content.onlyLayout;
  // Every layout becomes a template, pushed in content order, so an index into levels.levels
  // matches the same index in content.levels.
  for (const LevelLayout& layout : content.levels) levels.levels.push_back(&buildLayoutTemplate(world, layout));

  buildGameScreens(world);
}

// The rig must carry SplineMove and PlayerController for the registry entries to be usable; the
// pools and the HitPopups object are created beside it, not under it.
engine::GameObject& buildShootingRig(engine::World& world, ReferenceManager& registry, const GunStats& gunStats) {
  engine::GameObject& rig = buildRig(world, {&gunStats});
  registry.splineMove = rig.getComponent<SplineMove>();
  registry.playerController = rig.getComponent<PlayerController>();
  buildBulletPool(world);
  buildHitEffectPool(world);
  world.create("HitPopups").addComponent<HitPopups>();
  return rig;
}
