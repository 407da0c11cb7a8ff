#pragma once
// Handles to scene objects and their components that know when the object is gone.
//
// A Ref holds the object's slot and generation in the single live World (a second
// World while one lives is a contract failure, world.h). Once the object is
// destroyed (or the World itself is gone), get() returns null, so a callback that
// outlives its scene never touches a dead object.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/assert.h"

namespace engine {

class GameObject;
class Component;

struct ObjectId {
  std::uint32_t world = 0;  // serial of the World that made the object; 0 = none
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

namespace detail {
// The live World's slots as Refs read them, kept by that World: a slot's generation
// moves on when its object goes, so an id is alive while its generation is its slot's.
struct LiveSlots {
  std::uint32_t world = 0;  // serial of the live World; 0 = none
  const std::uint32_t* generations = nullptr;
  std::size_t count = 0;
};
inline LiveSlots liveSlots;
}  // namespace detail

// Whether the object of that id is still in the live World. Inline: every Ref asks it.
inline bool isAlive(ObjectId id) {
  const detail::LiveSlots& live = detail::liveSlots;
  // No World: no slots, so the index test fails; the null id (world 0) never matches a World's serial.
  return id.world == live.world && id.index < live.count && live.generations[id.index] == id.generation;
}
ObjectId idOf(const GameObject& object);
ObjectId idOf(const Component& component);

class RefVisitor;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : ptr_(target), id_(target ? idOf(*target) : ObjectId{}) {}  // NOLINT: implicit on purpose
  Ref(T& target) : Ref(&target) {}                                            // NOLINT

  T* get() const { return isAlive(id_) ? ptr_ : nullptr; }  // a null Ref has the null id
  T* operator->() const { return alive(); }
  T& operator*() const { return *alive(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  void reset() { *this = Ref(); }
  T* raw() const { return ptr_; }  // the target as it was, for remapping copies only

 private:
  // Fatal where checks are on: the caller goes on to use the target.
  T* alive() const {
    T* target = get();
    if (kAssertsOn && !target)
      contractFatal(
          "a Ref to an object that is gone was used; test it first (if (ref)) "
          "or hold it only as long as its scene",
          __FILE__, __LINE__);
    return target;
  }

  T* ptr_ = nullptr;
  ObjectId id_{};
};

}  // namespace engine
