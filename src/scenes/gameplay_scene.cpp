/*
 * Assembles the gameplay scene in order of need: the registry, the rig with its gun holder, the
 * level manager and then the screens. The levels themselves are not built here; the manager
 * receives one function for each bundled layout and one more for the levels past them. Those
 * functions refer to the content instead of copying it, so the content must outlive them.
 */
#include "scenes/gameplay_scene.h"

#include "flow/level_manager.h"
#include "hubs/player_pref_manager.h"
#include "rig/carried_guns.h"
#include "rig/player_controller.h"
#include "rig/spline_move.h"
#include "scenes/fresh_layout.h"
#include "scenes/game_screens.h"
#include "scenes/layout_prefab.h"
#include "scenes/prefabs/bullet.h"
#include "scenes/prefabs/gun_holder.h"
#include "scenes/prefabs/hit_effect.h"
#include "scenes/prefabs/rig.h"
#include "scenes/scene_holders.h"
#include "track/hit_popups.h"

namespace {

// The chosen gun, with the upgrade parts bought in the menu, is every gun of the
// rig's gun sets: the holder stays on the character for its stored levels, and
// its model is copied into the slots of the sets.
void carryGunHolder(engine::World& world, engine::GameObject& rig) {
  engine::GameObject* character = rig.findChild("Character");
  // Without a "Character" child the holder goes on the rig itself, and without "Guns" the function
  // ends with no slots to fill.
  GunHolder holder = buildGunHolder(world, character ? character : &rig);
  engine::GameObject* guns = character ? character->findChild("Guns") : nullptr;
  if (!guns) return;
  CarriedGuns& carried = guns->addComponent<CarriedGuns>();
  carried.holder = &holder.root;
  // The slots sit two levels down, first the gun sets and then the slots in each set.
  for (engine::GameObject* set : guns->children())
    for (engine::GameObject* slot : set->children()) carried.slots.emplace_back(slot);
}

}  // namespace

void buildGameplayScene(engine::World& world, const GameContent& content) {
  ReferenceManager& registry = buildRegistry(world);
  engine::GameObject& rig = buildShootingRig(world, registry, content.gunStats);
  carryGunHolder(world, rig);
  engine::GameObject& addGunPos = world.create("Add_Gun_Pos", &rig);
  addGunPos.setLocalPosition({0.0f, 3.0f, 2.0f});
  registry.addGunPosition = &addGunPos;

  LevelManager& levels = world.create("LevelManager").addComponent<LevelManager>();
  levels.levelPosition = &world.create("Level_Pos");
  levels.onlyLayout = content.onlyLayout;
  // The capture refers to the element in content.levels, not to the loop's own variable, so that
  // vector must not be reallocated or changed in size afterwards.
  for (const LevelLayout& layout : content.levels)
    levels.layouts.emplace_back([&layout](engine::World& w, int level) -> engine::GameObject& {
      return buildLayoutTemplate(w, layout, level);
    });
  levels.freshLayout = [&content](engine::World& w, int level) -> engine::GameObject& {
    // The power-up level is read when the function runs, not when the scene is built, so the
    // layout follows the value stored at that moment.
    const FreshLevel request{.level = level,
                             .seed = content.levelSeed,
                             .gunRow = PlayerPrefManager::getPowerUpLevel(),
                             .bundled = static_cast<int>(content.levels.size())};
    return buildLayoutTemplate(w, freshLayout(request, content.gunStats), level);
  };

  buildGameScreens(world);
}

engine::GameObject& buildShootingRig(engine::World& world, ReferenceManager& registry, const GunStats& gunStats) {
  engine::GameObject& rig = buildRig(world, {&gunStats});
  // The registry gets its rig entries here, so code that needs splineMove or playerController from
  // it must run after this function.
  registry.splineMove = rig.getComponent<SplineMove>();
  registry.playerController = rig.getComponent<PlayerController>();
  buildBulletPool(world);
  buildHitEffectPool(world);
  world.create("HitPopups").addComponent<HitPopups>();
  return rig;
}
