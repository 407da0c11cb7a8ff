#include "gameplay_world.h"

#include "guns/bullet_pooler.h"

namespace bench {

int bulletsInFlight() {
  int flying = 0;
  for (const auto& bullet : Bullet_Pooler::instance->bullets) flying += bullet->activeSelf() ? 1 : 0;
  return flying;
}

}  // namespace bench
