/*
 * Plays one pooled hit effect through to its end, then plays it again from the same slot.
 */
#include "scenes/prefabs/hit_effect.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

class HitEffectTest : public GameTest {};

TEST_F(HitEffectTest, APlayedEffectSwitchesItselfOffWhenDoneAndIsReusedNext) {
  ParticlePooler* pool = nullptr;
  build([&] { pool = &buildHitEffectPool(world); });
  frame();
  pool->playParticleAtPosition({0, 1, 2});
  engine::GameObject* effect = pool->particles[0].get();
  ASSERT_TRUE(effect->activeSelf());
  advance(kHitEffectSeconds + 2 * kFrame);
  EXPECT_FALSE(effect->activeSelf()) << "free again";
  // Rewinding the index makes the next play pick slot 0 again; otherwise another of the ten
  // effects could answer and reuse would go untested.
  pool->currentIndex = 0;
  pool->playParticleAtPosition({3, 1, 2});
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_EQ(effect->position(), engine::Vec3(3, 1, 2));
  EXPECT_EQ(pool->particles.size(), 10u);
}

}  // namespace
