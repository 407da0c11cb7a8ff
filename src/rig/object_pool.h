#pragma once
// The mechanics both pools share. A pooled object is free while it is not
// active in the scene hierarchy; the pools only ever grow.

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace pool {

using Objects = std::vector<engine::Ref<engine::GameObject>>;

// Appends `count` inactive copies of `prefab` as children of `owner`; they come
// to life only when first activated.
void addCopies(engine::GameObject& owner, const engine::GameObject& prefab, int count, Objects& objects);

// Round-robin search from currentIndex for a free object; on success currentIndex
// moves past it. Null when every object is in use.
engine::GameObject* takeFree(Objects& objects, int& currentIndex);

}  // namespace pool
