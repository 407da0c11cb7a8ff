/*
 * Sets up the world the rig tests run in and works the live rig for them. The constructor fills
 * the gun table and registers the systems and services, buildScene then loads scene 2 from that
 * table, and the remaining helpers act on what the load created, so they have to come after it.
 */
#include "scenes/prefabs/rig_fixture.h"

#include "scenes/gameplay_scene.h"
#include "scenes/scene_holders.h"

RigTest::RigTest() {
  world.addSystem(physics);
  for (int i = 0; i < 3; ++i) {
    const float k = static_cast<float>(i + 1);
    table.rows.push_back({static_cast<GunLevel>(i), 2.0f * k, 10.0f * k, k});
  }
  world.addSystem(tweens);
  world.provide(tweens);
  world.provide(physics);
  world.addSystem(input);
  world.provide<engine::Input>(input);
  world.provide<engine::Haptics>(haptics);
}

RigTest::~RigTest() { world.destroyAll(); }

void RigTest::buildScene(float rigZ, float lastPointZ, const std::function<void(engine::World&)>& extra) {
  loadScene(2, [&](engine::World& w) {
    engine::GameObject& player = buildShootingRig(w, buildRegistry(w), table);
    player.setPosition({0.0f, 0.0f, rigZ});
    engine::GameObject& end = w.create("LastPoint");
    end.setPosition({0.0f, 0.0f, lastPointZ});
    player.getComponent<SplineMove>()->lastPoint = end;
    rig_ = player;
    if (extra) extra(w);
  });
}

void RigTest::showGunSet(int index) {
  ShootingMechanic& m = mechanic();
  // One counter walks guns and bulletShootPoints, so the second list must be at least as long as
  // the first. An index that matches no set, such as -1, hides them all.
  for (std::size_t k = 0; k < m.guns.size(); ++k) {
    const bool shown = static_cast<int>(k) == index;
    m.guns[k]->setActive(shown);
    m.bulletShootPoints[k]->setActive(shown);
  }
  m.updateShootPoints();
}

int RigTest::bulletsInFlight() const {
  int flying = 0;
  for (const auto& bullet : BulletPooler::instance->bullets)
    if (bullet && bullet->activeSelf()) ++flying;
  return flying;
}
