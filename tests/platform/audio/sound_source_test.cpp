/*
 * Plays a 0.5 s sound in a test world and checks when it counts as playing while time passes or it
 * is stopped, switched off or paused. The fixture builds the source and runs one frame before each
 * test.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/audio_listener.h"
#include "support/game_test.h"

namespace engine {
namespace {

struct SoundSourceTest : GameTest {
  SoundSource* sound = nullptr;
  SoundSourceTest() {
    build([&] { sound = &world.create("sound").addComponent<SoundSource>(); });
    sound->length = 0.5f;
    frame();
  }
};

TEST_F(SoundSourceTest, AClipEndsAfterItsLengthInRealTimeWhateverTheTimeScale) {
  // At scale 0 game time stands still, so only real time can end the clip.
  world.clock().timeScale = 0.0f;
  sound->play();
  advance(0.4f);
  EXPECT_TRUE(sound->isPlaying());
  advance(0.15f);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_EQ(sound->playCount(), 1);
}

TEST_F(SoundSourceTest, PlayRestartsAndStopSilences) {
  sound->play();
  // 0.4 s twice exceeds the 0.5 s length, so the clip still plays below only because the second
  // play() went back to the start.
  advance(0.4f);
  sound->play();
  advance(0.4f);
  EXPECT_TRUE(sound->isPlaying()) << "the second play started the clip again";
  sound->stop();
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_EQ(sound->playCount(), 2);
  EXPECT_EQ(sound->stopCount(), 1);
}

TEST_F(SoundSourceTest, ALoopPlaysUntilStoppedOrItsObjectIsSwitchedOff) {
  sound->loop = true;
  sound->play();
  advance(2.0f);
  EXPECT_TRUE(sound->isPlaying());
  sound->gameObject().setActive(false);
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundSourceTest, ThePauseSilencesEverySourceAndHoldsItsPlace) {
  sound->play();
  advance(0.2f);
  AudioListener::setPaused(true);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FALSE(sound->isAudible());
  const float held = sound->position();
  advance(1.0f);
  EXPECT_FLOAT_EQ(sound->position(), held);
  AudioListener::setPaused(false);
  EXPECT_TRUE(sound->isAudible());
  // 0.2 s before the pause plus 0.35 s after it is 0.55 s, past the end; the paused second does
  // not count.
  advance(0.35f);
  EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
}  // namespace engine
