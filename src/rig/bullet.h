#pragma once
// A pooled bullet: flies straight ahead at moveSpeed and switches itself off
// Range / 5 seconds of game time after each time it is enabled, unless it was
// switched off and sent on a new flight meanwhile. What it hits
// decides whether it is switched off; its own trigger handler does nothing.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Rigidbody;
}

class Bullet final : public engine::Behaviour<Bullet> {
 public:
  float moveSpeed = 50.0f;            // world units per second
  float range = 10.0f;                // lifetime = Range / 5 seconds
  engine::Ref<engine::Rigidbody> rb;  // looked up when the bullet first starts

  void disableObject();  // deactivates the bullet, which frees it in its pool

  void start() override;
  void onEnable() override;
  void fixedUpdate() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  std::uint64_t flight_ = 0;  // counts the times it was enabled: its lifetime timers tell their flight by it
};
