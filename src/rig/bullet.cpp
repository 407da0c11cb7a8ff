#include "rig/bullet.h"

#include <cstdint>

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

void Bullet::start() { rb = gameObject().getComponent<engine::Rigidbody>(); }

// Each flight has its own lifetime: the timer of a flight that a hit ended
// early finds a later flight under way and leaves it alone.
void Bullet::onEnable() {
  const std::uint64_t thisFlight = ++flight_;
  invoke(
      [this, thisFlight] {
        if (thisFlight == flight_) disableObject();
      },
      range / 5.0f);
}

void Bullet::fixedUpdate() {
  if (engine::Rigidbody* body = rb.get()) body->velocity = gameObject().forward() * moveSpeed;
}

void Bullet::disableObject() { gameObject().setActive(false); }

void Bullet::visitRefs(engine::RefVisitor& visit) { visit(rb); }
