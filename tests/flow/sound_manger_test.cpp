#include "flow/sound_manger.h"

#include "flow/particle_manager.h"
#include "support/game_test.h"

namespace {

using HoldersTest = GameTest;

TEST_F(HoldersTest, PlayBulletSoundRestartsTheShotAndToleratesAMissingSource) {
  SoundManger* holder = nullptr;
  engine::SoundSource* shot = nullptr;
  build([&] {
    engine::GameObject& root = world.create("sounds");
    holder = &root.addComponent<SoundManger>();
    shot = &world.create("shot", &root).addComponent<engine::SoundSource>();
  });
  holder->PlayBulletSound();
  EXPECT_EQ(shot->playCount(), 0) << "not wired yet";

  holder->bullet_sound = shot;
  holder->PlayBulletSound();
  advance(0.1f);
  holder->PlayBulletSound();
  EXPECT_EQ(shot->playCount(), 2);
  EXPECT_TRUE(shot->isPlaying());
  EXPECT_FLOAT_EQ(shot->position(), 0.0f);
}

// A copied holder points at the copy's own sources and effects, not the template's.
TEST_F(HoldersTest, CopiesOfTheHoldersPointIntoTheirOwnTree) {
  engine::GameObject& prefab = world.createTemplate("holders");
  auto& sounds = prefab.addComponent<SoundManger>();
  auto& particles = prefab.addComponent<ParticleManager>();
  sounds.bullet_sound = world.createTemplate("shot", &prefab).addComponent<engine::SoundSource>();
  sounds.Cash_Add = world.createTemplate("cash add", &prefab).addComponent<engine::SoundSource>();
  particles.gift_Particle = world.createTemplate("gift", &prefab);
  engine::GameObject& outside = world.create("outside");
  particles.Cash_Particle = outside;

  engine::GameObject& copy = world.instantiate(prefab);
  auto* copiedSounds = copy.getComponent<SoundManger>();
  auto* copiedParticles = copy.getComponent<ParticleManager>();
  EXPECT_EQ(copiedSounds->bullet_sound.get(), copy.findChild("shot")->getComponent<engine::SoundSource>());
  EXPECT_EQ(copiedSounds->Cash_Add.get(), copy.findChild("cash add")->getComponent<engine::SoundSource>());
  EXPECT_EQ(copiedParticles->gift_Particle.get(), copy.findChild("gift"));
  EXPECT_EQ(copiedParticles->Cash_Particle.get(), &outside);
}

}  // namespace
