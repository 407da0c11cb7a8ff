/*
 * Follows a ParticleEffect through enabling, playing, stopping and switching its own object off,
 * by advancing the game clock and asking whether it still plays. The fixture builds the object
 * active or inactive, because enabling is what starts an effect unless playOnEnable is cleared.
 */
#include "platform/render/particle_effect.h"

#include "support/game_test.h"

namespace engine {
namespace {

struct ParticleEffectTest : GameTest {
  ParticleEffect& effect(bool active, float duration = 0.5f) {
    ParticleEffect* made = nullptr;
    build([&] {
      GameObject& o = world.create("effect");
      o.setActive(active);
      made = &o.addComponent<ParticleEffect>();
      made->duration = duration;
    });
    return *made;
  }
};

TEST_F(ParticleEffectTest, PlaysWhenEnabledForItsDurationInGameTime) {
  ParticleEffect& e = effect(true);
  EXPECT_TRUE(e.isPlaying());
  world.clock().timeScale = 0.5f;
  advance(0.9f);
  EXPECT_TRUE(e.isPlaying()) << "0.45 s of game time";
  // Another 0.1 s of game time brings the total to 0.55 s, past the 0.5 s duration.
  advance(0.2f);
  EXPECT_FALSE(e.isPlaying());
  EXPECT_TRUE(e.gameObject().activeSelf()) << "stays on unless told to switch off";
}

// The pooled hit effect: switched on to play, off by itself when done, again and again.
TEST_F(ParticleEffectTest, AnEffectThatSwitchesItselfOffCanBeReused) {
  ParticleEffect& e = effect(false);
  e.deactivateWhenDone = true;
  // Each round checks at 0.3 s and 0.6 s, either side of the 0.5 s duration. Reactivating must
  // start the time afresh, or the second use would end too early.
  for (int use = 1; use <= 3; ++use) {
    e.gameObject().setActive(true);
    advance(0.3f);
    EXPECT_TRUE(e.gameObject().activeSelf());
    advance(0.3f);
    EXPECT_FALSE(e.gameObject().activeSelf()) << "use " << use;
    EXPECT_EQ(e.playCount(), use);
  }
}

TEST_F(ParticleEffectTest, ALoopOrAnEffectNotPlayingOnEnableWaitsForCommands) {
  ParticleEffect& looping = effect(true);
  looping.loop = true;
  advance(2.0f);
  EXPECT_TRUE(looping.isPlaying());
  looping.stop();
  EXPECT_FALSE(looping.isPlaying());
  EXPECT_EQ(looping.stopCount(), 1);

  // Built inactive so that playOnEnable can be cleared before the first enabling.
  ParticleEffect& manual = effect(false);
  manual.playOnEnable = false;
  manual.gameObject().setActive(true);
  EXPECT_FALSE(manual.isPlaying());
  manual.play();
  EXPECT_TRUE(manual.isPlaying());
}

}  // namespace
}  // namespace engine
