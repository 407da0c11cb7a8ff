#pragma once
// Scene 2: one gameplay level. The registry and its holders, the rig carrying
// the gun holder (the chosen gun's model, whose damage/fire-rate level becomes
// the stored gun level), the level manager with a template of every layout, and
// the in-game screens.

#include "platform/core/world.h"
#include "scenes/game_content.h"

class ReferenceManager;

void buildGameplayScene(engine::World& world, const GameContent& content);  // the whole scene

// The part of the scene that shoots: the rig on `gunStats`, wired into the
// registry, and the bullet and hit-effect pools. Returns the rig.
engine::GameObject& buildShootingRig(engine::World& world, ReferenceManager& registry, const GunStats& gunStats);
