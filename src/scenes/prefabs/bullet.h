#pragma once
// The bullet template and the scene's bullet pool built on it:
//   Bullet     tag "Bullet", Bullet, kinematic body without gravity, small sphere
//     Trail    child 0: the trail, off until piercing is switched on
//     Body     child 1: the look
//     Fire     child 2: the fire effect, inactive until fire is switched on

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "rig/bullet_pooler.h"

engine::GameObject& buildBulletPrefab(engine::World& world);  // a template
BulletPooler& buildBulletPool(engine::World& world);          // the pool with its own template
