#include "scenes/scene_holders.h"

#include "flow/globel_event_system.h"
#include "flow/particle_manager.h"
#include "flow/sound_manger.h"
#include "platform/audio/sound_source.h"
#include "platform/render/particle_effect.h"

namespace {

engine::Ref<engine::SoundSource> source(engine::World& world, engine::GameObject& holder, const char* clip,
                                        float length, bool loop = false) {
  engine::SoundSource& sound = world.create(clip, &holder).addComponent<engine::SoundSource>();
  sound.clip = clip;
  sound.length = length;
  sound.loop = loop;
  return &sound;
}

SoundManger& buildSounds(engine::World& world, engine::GameObject& parent) {
  engine::GameObject& holder = world.create("SoundManger", &parent);
  SoundManger& sounds = holder.addComponent<SoundManger>();
  sounds.bullet_sound = source(world, holder, "bullet", 0.12f);
  sounds.tnt_sound = source(world, holder, "tnt", 0.8f);
  sounds.Win_sound = source(world, holder, "win", 1.5f);
  sounds.Wood_sound = source(world, holder, "wood", 0.2f);
  sounds.Stone_sound = source(world, holder, "stone", 0.4f);
  sounds.Tik_sound = source(world, holder, "tik", 0.08f);
  sounds.Dino_Running = source(world, holder, "running", 0.6f, true);
  sounds.Lvl_up = source(world, holder, "level_up", 1.0f);
  sounds.Gate_Hit = source(world, holder, "gate_hit", 0.1f);
  sounds.Cash_Pick = source(world, holder, "cash_pick", 0.2f);
  sounds.Cash_Add = source(world, holder, "cash_add", 0.8f);
  return sounds;
}

engine::GameObject& effectTemplate(engine::World& world, const char* name) {
  engine::GameObject& effect = world.createTemplate(name);
  effect.addComponent<engine::ParticleEffect>().duration = 0.8f;
  return effect;
}

}  // namespace

ReferenceManager& buildRegistry(engine::World& world) {
  engine::GameObject& root = world.create("ReferenceManager");
  ReferenceManager& registry = root.addComponent<ReferenceManager>();
  registry.GlobelEventSystem = &world.create("GlobelEventSystem", &root).addComponent<GlobelEventSystem>();
  registry.sound_Manger = &buildSounds(world, root);
  ParticleManager& effects = world.create("ParticleManager", &root).addComponent<ParticleManager>();
  effects.gift_Particle = &effectTemplate(world, "gift_Particle");
  effects.Cash_Particle = &effectTemplate(world, "Cash_Particle");
  registry.particle_Manager = &effects;
  registry.Blast_Partical = &effectTemplate(world, "Blast_Partical");
  return registry;
}
