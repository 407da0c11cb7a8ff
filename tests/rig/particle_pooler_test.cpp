/*
 * Checks that a ParticlePooler with all ten effects playing adds ten more and plays the first new
 * one at the requested place.
 */
#include "rig/particle_pooler.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

using ParticlePoolerTest = GameTest;

TEST_F(ParticlePoolerTest, PlayingWhenEveryEffectIsInUseGrowsByTenAndPlaysTheFirstNewOne) {
  engine::GameObject& prefab = world.createTemplate("Hit");
  ParticlePooler* pooler = nullptr;
  build([&] {
    pooler = &world.create("Effects").addComponent<ParticlePooler>();
    pooler->particlePrefab = prefab;
  });
  frame();
  ASSERT_EQ(pooler->particles.size(), 10u);

  const engine::Vec3 first(0, 1, 5);
  pooler->playParticleAtPosition(first);
  EXPECT_TRUE(pooler->particles[0]->activeSelf());
  EXPECT_EQ(pooler->particles[0]->position(), first);
  // Takes the other nine, so the next call finds no free effect.
  for (int i = 1; i < 10; ++i) pooler->playParticleAtPosition(first);

  // Differs from the earlier position, so a match shows that the new effect was placed by its own
  // call.
  const engine::Vec3 where(1, 2, 3);
  pooler->playParticleAtPosition(where);
  ASSERT_EQ(pooler->particles.size(), 20u);
  EXPECT_TRUE(pooler->particles[10]->activeSelf());
  EXPECT_EQ(pooler->particles[10]->position(), where);
  EXPECT_FALSE(pooler->particles[11]->activeSelf());
  // The index stands just past effect 10, which was played.
  EXPECT_EQ(pooler->currentIndex, 11);
  EXPECT_EQ(pooler->getParticle(), pooler->particles[11].get()) << "handed out inactive";
}

}  // namespace
