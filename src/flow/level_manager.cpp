/*
 * At start, turns the stored level into a layout index, builds that layout, places it and moves
 * the rig onto it. The index travels through ReferenceManager::gameIndex, so it must be set before
 * activateNewLevel() reads it.
 */
#include "flow/level_manager.h"

#include <string>

#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "platform/core/world.h"
#include "rig/spline_move.h"

void LevelManager::start() { setLevelData(); }

void LevelManager::setLevelData() {
  int level = PlayerPrefManager::getLevel();
  if (level < 1) {
    world().log().error("stored level " + std::to_string(level) + " is below 1: playing level 1");
    level = 1;
  }
  ReferenceManager::gameIndex = chooseLayout(level);
  activateNewLevel(level);
}

int LevelManager::chooseLayout(int level) const { return onlyLayout ? *onlyLayout : level - 1; }

engine::GameObject* LevelManager::activateNewLevel(int level) {
  const int index = ReferenceManager::gameIndex;
  // A negative index passes this comparison too, so the check below must reject it before layouts
  // is indexed.
  const bool bundled = index < static_cast<int>(layouts.size());
  if (index < 0 || (!bundled && !freshLayout)) {
    world().log().error("layout " + std::to_string(index) + " is not in the list of " + std::to_string(layouts.size()) +
                        " layouts: no layout placed");
    return nullptr;
  }
  const LayoutBuilder& build = bundled ? layouts[static_cast<std::size_t>(index)] : freshLayout;
  if (!build) return nullptr;
  world().log().debug(std::to_string(index) + " = this one = " + std::to_string(ReferenceManager::gameIndex));
  const engine::Vec3 where = levelPosition ? levelPosition->position() : engine::Vec3(0.0f);
  // A fresh layout is built for its own number, not the stored level: with 5 bundled layouts and 7
  // picked at level 3, the builder gets 8.
  engine::GameObject& placed =
      world().placeTemplate(build(world(), bundled ? level : index + 1), where, engine::identityQuat());
  // Done before activation, so whatever setActive() wakes finds this level registered.
  putRigOnSpawn(placed);
  placed.setActive(true);
  return &placed;
}

void LevelManager::putRigOnSpawn(engine::GameObject& layout) {
  ReferenceManager* registry = ReferenceManager::instance.get();
  Level* level = layout.getComponent<Level>();
  if (!registry) return;
  // Assigned even when null, so no earlier level stays registered.
  registry->level = level;
  SplineMove* mover = registry->splineMove.get();
  if (!mover || !level) return;
  if (level->spawnPosition) mover->gameObject().setPosition(level->spawnPosition->position());
  // Every layout has its own length: the rig runs to the end of this one.
  if (level->lastPoint) mover->lastPoint = level->lastPoint;
}

void LevelManager::visitRefs(engine::RefVisitor& visit) { visit(levelPosition); }
