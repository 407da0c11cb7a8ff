#pragma once
// The hit-effect template, a short burst that switches its own object off when
// it has finished, and the scene's effect pool built on it.

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "rig/particle_pooler.h"

inline constexpr float kHitEffectSeconds = 0.4f;

engine::GameObject& buildHitEffectPrefab(engine::World& world);  // a template
ParticlePooler& buildHitEffectPool(engine::World& world);        // the pool with its own template
