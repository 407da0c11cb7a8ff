/*
 * Builds the two questions the pause screen asks about the game. Each looks up its scene object
 * when called, so the answer follows scene changes and is false while that object is absent.
 */
#include "app/pause_rules.h"

#include "hubs/scene_index.h"
#include "rig/shooting_mechanic.h"
#include "services/mediation_manager.h"

namespace engine {

// The rules hold a reference to world, which must outlive them.
PauseRules gamePauseRules(const World& world) {
  return {.holdsOnReturn =
              [&world] {
                const ShootingMechanic* rig = ShootingMechanic::instance.get();
                return world.activeScene() == kGameplayScene && rig && rig->isStarted;
              },
          .coverShows =
              [] {
                const MediationManager* ads = MediationManager::instance.get();
                const GameObject* cover = ads ? ads->appOpenPanel.get() : nullptr;
                return cover && cover->activeInHierarchy();
              }};
}

}  // namespace engine
