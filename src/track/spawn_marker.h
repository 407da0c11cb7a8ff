#pragma once
// What both gate spawners share: walking the markers and making one copy.

#include <functional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

// Calls spawn with the world position of every marker, in array order; a
// marker that is gone is skipped.
void spawnAtMarkers(const std::vector<engine::Ref<engine::GameObject>>& markers,
                    const std::function<void(engine::Vec3)>& spawn);

// A copy of prefab at position with the prefab's own rotation, made a child of
// spawner keeping its world pose. Without a prefab it logs
// "Gate Prefab is not assigned in the inspector." and makes nothing.
engine::GameObject* spawnCopy(engine::GameObject& spawner, const engine::Ref<engine::GameObject>& prefab,
                              engine::Vec3 position);
