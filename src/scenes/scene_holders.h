#pragma once
// The single objects every track scene holds (gameplay and bonus level): the
// registry with its mission event hub, the sound holder and the effect holder.
// The caller sets the registry's track mover and steering once the rig exists.

#include "hubs/reference_manager.h"
#include "platform/core/world.h"

ReferenceManager& buildRegistry(engine::World& world);
