/*
 * Builds the registry object of a track scene and hangs the shared hubs under it: events, sounds
 * and effects. Each sound field gets a child object with its own source, while effects are
 * templates rather than objects placed in the scene. The registry is returned with these links
 * filled in, and callers add what depends on the rig.
 */
#include "scenes/scene_holders.h"

#include "hubs/global_event_system.h"
#include "hubs/particle_manager.h"
#include "hubs/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/render/particle_effect.h"

namespace {

// The clip string serves as both the child object's name and the clip to play, so changing it
// changes both. A source plays once unless `loop` is passed.
engine::Ref<engine::SoundSource> source(engine::World& world, engine::GameObject& holder, const char* clip,
                                        float length, bool loop = false) {
  engine::SoundSource& sound = world.create(clip, &holder).addComponent<engine::SoundSource>();
  sound.clip = clip;
  sound.length = length;
  sound.loop = loop;
  return &sound;
}

SoundManager& buildSounds(engine::World& world, engine::GameObject& parent) {
  engine::GameObject& holder = world.create("SoundManger", &parent);
  SoundManager& sounds = holder.addComponent<SoundManager>();
  sounds.bulletSound = source(world, holder, "bullet", 0.12f);
  sounds.tntSound = source(world, holder, "tnt", 0.8f);
  sounds.winSound = source(world, holder, "win", 1.5f);
  sounds.woodSound = source(world, holder, "wood", 0.2f);
  sounds.stoneSound = source(world, holder, "stone", 0.4f);
  sounds.tickSound = source(world, holder, "tik", 0.08f);
  // The one looping source: it goes on until something stops it, while the others end by
  // themselves.
  sounds.runningSound = source(world, holder, "running", 0.6f, true);
  sounds.levelUpSound = source(world, holder, "level_up", 1.0f);
  sounds.gateHit = source(world, holder, "gate_hit", 0.1f);
  sounds.cashPick = source(world, holder, "cash_pick", 0.2f);
  sounds.cashAdd = source(world, holder, "cash_add", 0.8f);
  // Field and clip names differ in places: the gate pair uses power_up and power_down, and
  // towerFall uses crash.
  sounds.gateTake = source(world, holder, "power_up", 0.35f);
  sounds.gateMiss = source(world, holder, "power_down", 0.3f);
  sounds.towerFall = source(world, holder, "crash", 0.9f);
  return sounds;
}

// All effects made here share a duration of 0.8; one that needs another length has to set it after
// this call.
engine::GameObject& effectTemplate(engine::World& world, const char* name) {
  engine::GameObject& effect = world.createTemplate(name);
  effect.addComponent<engine::ParticleEffect>().duration = 0.8f;
  return effect;
}

}  // namespace

ReferenceManager& buildRegistry(engine::World& world) {
  engine::GameObject& root = world.create("ReferenceManager");
  ReferenceManager& registry = root.addComponent<ReferenceManager>();
  registry.globalEventSystem = &world.create("GlobelEventSystem", &root).addComponent<GlobalEventSystem>();
  registry.soundManager = &buildSounds(world, root);
  ParticleManager& effects = world.create("ParticleManager", &root).addComponent<ParticleManager>();
  effects.giftParticle = &effectTemplate(world, "gift_Particle");
  effects.cashParticle = &effectTemplate(world, "Cash_Particle");
  registry.particleManager = &effects;
  registry.blastParticle = &effectTemplate(world, "Blast_Partical");
  return registry;
}
