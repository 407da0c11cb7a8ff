#include "scenes/gameplay_scene.h"

#include "flow/level_manager.h"
#include "run/spline_move.h"
#include "scenes/game_screens.h"
#include "scenes/layout_prefab.h"
#include "scenes/scene_holders.h"

namespace {

// The rig until its prefab exists: the object tagged "Player" carrying the
// track mover, with the character as its first child.
engine::GameObject& buildRig(engine::World& world) {
  engine::GameObject& rig = world.create("Player");
  rig.setTag("Player");
  rig.addComponent<SplineMove>();
  world.create("Character", &rig);
  return rig;
}

}  // namespace

void buildGameplayScene(engine::World& world, const GameContent& content) {
  ReferenceManager& registry = buildRegistry(world);
  engine::GameObject& rig = buildRig(world);
  registry.spline_Move = rig.getComponent<SplineMove>();
  engine::GameObject& addGunPos = world.create("Add_Gun_Pos", &rig);
  addGunPos.setLocalPosition({0.0f, 3.0f, 2.0f});
  registry.Add_Gun_Pos = &addGunPos;

  LevelManager& levels = world.create("LevelManager").addComponent<LevelManager>();
  levels.Level_Pos = &world.create("Level_Pos");
  for (const LevelLayout& layout : content.levels) levels.Levels.push_back(&buildLayoutTemplate(world, layout));

  buildGameScreens(world);
}
