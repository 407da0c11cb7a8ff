#include "gameplay_world.h"

#include "guns/bullet_pooler.h"
#include "guns/shooting_mechanic.h"

namespace bench {

void startFiring(Shooting_Mechanic& mechanic, float fireRate, float range, bool piercing) {
  constexpr std::size_t kFourGuns = 3;  // four guns, four straight shoot points
  for (std::size_t k = 0; k < mechanic.Guns.size(); ++k) {
    mechanic.Guns[k]->setActive(k == kFourGuns);
    mechanic.Bullet_Shoot_Points[k]->setActive(k == kFourGuns);
  }
  mechanic.UpdateShootPoints();
  mechanic.Max_Shoot_FireRate = mechanic.Shoot_FireRate = fireRate;
  mechanic.Max_Shoot_Range = mechanic.Shoot_Range = range;
  mechanic.UsePenetration = piercing;
  mechanic.GameStarted();
}

int bulletsInFlight() {
  int flying = 0;
  for (const auto& bullet : Bullet_Pooler::instance->bullets) flying += bullet->activeSelf() ? 1 : 0;
  return flying;
}

}  // namespace bench
