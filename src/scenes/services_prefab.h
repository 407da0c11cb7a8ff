#pragma once
// The objects that survive every scene load, made once by scene 0: the ad
// manager with the network starter and its app-open cover, and the two
// analytics wrappers. Each becomes its service's single instance.

#include "platform/core/world.h"
#include "services/tuning.h"

void buildServices(engine::World& world, const AdUnitIds& ids);
