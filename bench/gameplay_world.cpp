/*
 * Switches the shooting rig to one fixed set of guns firing at given rates, and counts the pooled
 * bullets that are active.
 */
#include "gameplay_world.h"

#include "rig/bullet_pooler.h"
#include "rig/shooting_mechanic.h"

namespace bench {

void startFiring(ShootingMechanic& mechanic, float fireRate, float range, bool piercing) {
  constexpr std::size_t kFourGuns = 3;  // four guns, four straight shoot points
  // Index 3 stays on and the rest go off; bulletShootPoints needs at least as many entries as
  // guns.
  for (std::size_t k = 0; k < mechanic.guns.size(); ++k) {
    mechanic.guns[k]->setActive(k == kFourGuns);
    mechanic.bulletShootPoints[k]->setActive(k == kFourGuns);
  }
  mechanic.updateShootPoints();
  mechanic.maxShootFireRate = mechanic.shootFireRate = fireRate;
  mechanic.maxShootRange = mechanic.shootRange = range;
  mechanic.usePenetration = piercing;
  mechanic.gameStarted();
}

int bulletsInFlight() {
  int flying = 0;
  for (const auto& bullet : BulletPooler::instance->bullets) flying += bullet->activeSelf() ? 1 : 0;
  return flying;
}

}  // namespace bench
