/*
 * Tests a component that only holds references to sound sources, together with the matching holder
 * of effects. One test plays the shot sound with and without its source set. The other copies a
 * template tree and checks where the copied references point, using one table both to wire the
 * template and to check the copy.
 */
#include "flow/sound_manger.h"

#include <utility>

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
  // The source already sits under the holder, yet nothing plays: the reference has to be assigned,
  // and an unset one is passed over without a crash.
  holder->PlayBulletSound();
  EXPECT_EQ(shot->playCount(), 0) << "not wired yet";

  holder->bullet_sound = shot;
  holder->PlayBulletSound();
  // Lets the first shot run for a moment, so that position 0 afterwards means the second call
  // started it over.
  advance(0.1f);
  holder->PlayBulletSound();
  EXPECT_EQ(shot->playCount(), 2);
  EXPECT_TRUE(shot->isPlaying());
  EXPECT_FLOAT_EQ(shot->position(), 0.0f);
}

// Every reference of a holder, with the name of the object it points at in the test tree.
using SoundRef = engine::Ref<engine::SoundSource> SoundManger::*;
// Names must differ from each other, because the copy's children are looked up by name. A new
// sound reference is covered only once it has a row here.
const std::pair<SoundRef, const char*> kSounds[] = {
    {&SoundManger::bullet_sound, "bullet"}, {&SoundManger::tnt_sound, "tnt"},     {&SoundManger::Win_sound, "win"},
    {&SoundManger::Wood_sound, "wood"},     {&SoundManger::Stone_sound, "stone"}, {&SoundManger::Tik_sound, "tik"},
    {&SoundManger::Dino_Running, "running"}, {&SoundManger::Lvl_up, "level up"}, {&SoundManger::Gate_Hit, "gate hit"},
    {&SoundManger::Cash_Pick, "cash pick"}, {&SoundManger::Cash_Add, "cash add"}};

// A copied holder points at the copy's own sources and effects, not the template's,
// and at the same object as before when that lies outside the copied tree.
TEST_F(HoldersTest, CopiesOfTheHoldersPointIntoTheirOwnTree) {
  engine::GameObject& prefab = world.createTemplate("holders");
  auto& sounds = prefab.addComponent<SoundManger>();
  auto& particles = prefab.addComponent<ParticleManager>();
  for (const auto& [member, name] : kSounds)
    sounds.*member = world.createTemplate(name, &prefab).addComponent<engine::SoundSource>();
  particles.gift_Particle = world.createTemplate("gift", &prefab);
  // Created without a parent, so it is not part of the tree that gets copied.
  engine::GameObject& outside = world.create("outside");
  particles.Cash_Particle = outside;

  engine::GameObject& copy = world.instantiate(prefab);
  auto* copiedSounds = copy.getComponent<SoundManger>();
  auto* copiedParticles = copy.getComponent<ParticleManager>();
  for (const auto& [member, name] : kSounds) {
    // A missing child ends the test here, since the next line dereferences the lookup.
    ASSERT_NE(copy.findChild(name), nullptr) << name;
    EXPECT_EQ((copiedSounds->*member).get(), copy.findChild(name)->getComponent<engine::SoundSource>()) << name;
  }
  EXPECT_EQ(copiedParticles->gift_Particle.get(), copy.findChild("gift"));
  EXPECT_EQ(copiedParticles->Cash_Particle.get(), &outside);
}

}  // namespace
