#pragma once
// The place of a collider or body in the physics system's tables. Copies of a
// component (templates, instantiate) start unregistered, so the slot is never copied.

namespace engine {

struct PhysicsSlot {
  static constexpr int kNone = -1;
  int index = kNone;

  PhysicsSlot() = default;
  PhysicsSlot(const PhysicsSlot&) {}
  PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
  bool registered() const { return index != kNone; }
};

}  // namespace engine
