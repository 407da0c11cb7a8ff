#include "flow/level_manager.h"

#include <string>

#include "flow/level.h"
#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "platform/core/world.h"
#include "run/spline_move.h"

void LevelManager::start() { SetLevelData(); }

void LevelManager::SetLevelData() {
  ReferenceManager::gameIndex = chooseLayout(PlayerPrefManager::GetLevel());
  ActivateNewLvl();
}

int LevelManager::chooseLayout(int level) const {
  if (onlyLayout) return *onlyLayout;
  const int count = static_cast<int>(Levels.size());
  if (level < count - 1) {
    if (level >= 1) return level - 1;
    world().log().error("stored level " + std::to_string(level) + " is below 1: playing layout 0");
    return 0;
  }
  return world().random().range(kFirstDrawnLayout, count);
}

engine::GameObject* LevelManager::ActivateNewLvl() {
  const int index = ReferenceManager::gameIndex;
  if (index < 0 || index >= static_cast<int>(Levels.size())) {
    world().log().error("layout " + std::to_string(index) + " is not in the list of " +
                        std::to_string(Levels.size()) + " layouts: no layout placed");
    return nullptr;
  }
  engine::Ref<engine::GameObject>& entry = Levels[static_cast<std::size_t>(index)];
  if (entry) {
    world().log().info(std::to_string(index) + " = this one = " + std::to_string(ReferenceManager::gameIndex));
    const engine::Vec3 where = Level_Pos ? Level_Pos->position() : engine::Vec3(0.0f);
    entry = &world().instantiate(*entry, where, engine::identityQuat());
    putRigOnSpawn(*entry);
  }
  if (entry) entry->setActive(true);
  return entry.get();
}

void LevelManager::putRigOnSpawn(engine::GameObject& layout) {
  ReferenceManager* registry = ReferenceManager::Instance.get();
  Level* level = layout.getComponent<Level>();
  if (!registry) return;
  registry->level = level;
  SplineMove* mover = registry->spline_Move.get();
  if (!mover || !level) return;
  if (level->SpwanPosition) mover->gameObject().setPosition(level->SpwanPosition->position());
  // Every layout has its own length: the rig runs to the end of this one.
  if (level->LastPoint) mover->LastPoint = level->LastPoint;
}

void LevelManager::visitRefs(engine::RefVisitor& visit) {
  visit(Levels);
  visit(Level_Pos);
}
