#pragma once
// Named and tagged objects of the loaded scene, looked up once per scene load: a
// frame then asks each of them whether it is active instead of searching the scene.
// Answers as World::find and World::findWithTag do for the objects the scene had
// when it was first asked about a name or tag.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class SceneLookups {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  engine::GameObject* find(const engine::World& world, std::string_view name);
  engine::GameObject* findWithTag(const engine::World& world, std::string_view tag);
  // Every object that bore the tag when first asked, active or not, in hierarchy
  // order; one gone since is null, and one may have lost the tag.
  const Objects& tagged(const engine::World& world, std::string_view tag);

 private:
  struct Key {
    std::string text;  // a name or a tag
    bool tag = false;
    Objects objects;  // in hierarchy order, active or not
  };
  engine::GameObject* first(const engine::World& world, std::string_view text, bool tag);
  Key& lookUp(const engine::World& world, std::string_view text, bool tag);

  std::uint64_t load_ = 0;  // the scene load the keys belong to
  std::vector<Key> keys_;
  std::size_t next_ = 0;  // a frame asks in the same order: the search starts after the last key found
};
