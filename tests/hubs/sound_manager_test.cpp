/*
 * Tests the two holder components that keep references to sound sources and particle objects. One
 * test calls a play method before and after its source is wired; the other wires a whole template,
 * instantiates it and checks where the references of the copy lead. Both depend on references
 * being assigned after the component is added, since a new holder starts with none.
 */
#include "hubs/sound_manager.h"

#include <utility>

#include "hubs/particle_manager.h"
#include "support/game_test.h"

namespace {

using HoldersTest = GameTest;

TEST_F(HoldersTest, PlayBulletSoundRestartsTheShotAndToleratesAMissingSource) {
  // Filled inside the build callback and used after it, so both pointers must outlive the
  // callback's scope.
  SoundManager* holder = nullptr;
  engine::SoundSource* shot = nullptr;
  build([&] {
    engine::GameObject& root = world.create("sounds");
    holder = &root.addComponent<SoundManager>();
    shot = &world.create("shot", &root).addComponent<engine::SoundSource>();
  });
  holder->playBulletSound();
  EXPECT_EQ(shot->playCount(), 0) << "not wired yet";

  holder->bulletSound = shot;
  holder->playBulletSound();
  // Moves the playback on, so that a position of 0 after the second call can come only from a
  // restart and not from a sound that never advanced.
  advance(0.1f);
  holder->playBulletSound();
  EXPECT_EQ(shot->playCount(), 2);
  EXPECT_TRUE(shot->isPlaying());
  EXPECT_FLOAT_EQ(shot->position(), 0.0f);
}

// Every reference of a holder, with the name of the object it points at in the test tree.
using SoundRef = engine::Ref<engine::SoundSource> SoundManager::*;
// Pointers to members let one loop wire and check the references. The names double as child object
// names and are looked up with findChild, so they must stay distinct.
const std::pair<SoundRef, const char*> kSounds[] = {
    {&SoundManager::bulletSound, "bullet"},   {&SoundManager::tntSound, "tnt"},
    {&SoundManager::winSound, "win"},         {&SoundManager::woodSound, "wood"},
    {&SoundManager::stoneSound, "stone"},     {&SoundManager::tickSound, "tik"},
    {&SoundManager::runningSound, "running"}, {&SoundManager::levelUpSound, "level up"},
    {&SoundManager::gateHit, "gate hit"},     {&SoundManager::cashPick, "cash pick"},
    {&SoundManager::cashAdd, "cash add"},     {&SoundManager::gateTake, "gate take"},
    {&SoundManager::gateMiss, "gate miss"},   {&SoundManager::towerFall, "tower fall"}};

// A copied holder points at the copy's own sources and effects, not the template's,
// and at the same object as before when that lies outside the copied tree.
TEST_F(HoldersTest, CopiesOfTheHoldersPointIntoTheirOwnTree) {
  engine::GameObject& prefab = world.createTemplate("holders");
  auto& sounds = prefab.addComponent<SoundManager>();
  auto& particles = prefab.addComponent<ParticleManager>();
  for (const auto& [member, name] : kSounds)
    sounds.*member = world.createTemplate(name, &prefab).addComponent<engine::SoundSource>();
  // One particle reference points inside the template and the next one outside it, which covers
  // both outcomes of copying: the first is redirected to the copy's child, the second is left as
  // it was.
  particles.giftParticle = world.createTemplate("gift", &prefab);
  engine::GameObject& outside = world.create("outside");
  particles.cashParticle = outside;

  engine::GameObject& copy = world.instantiate(prefab);
  auto* copiedSounds = copy.getComponent<SoundManager>();
  auto* copiedParticles = copy.getComponent<ParticleManager>();
  for (const auto& [member, name] : kSounds) {
    // Has to be an ASSERT, as the next line dereferences the child.
    ASSERT_NE(copy.findChild(name), nullptr) << name;
    EXPECT_EQ((copiedSounds->*member).get(), copy.findChild(name)->getComponent<engine::SoundSource>()) << name;
  }
  EXPECT_EQ(copiedParticles->giftParticle.get(), copy.findChild("gift"));
  EXPECT_EQ(copiedParticles->cashParticle.get(), &outside);
}

}  // namespace
