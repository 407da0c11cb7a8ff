#include "guns/bullet.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

void Bullet::start() { rb = gameObject().getComponent<engine::Rigidbody>(); }

// The lifetime is never cancelled: a call left over from an earlier flight may
// end a later one early, as the pool's contract allows.
void Bullet::onEnable() { invoke([this] { DisableObject(); }, Range / 5.0f); }

void Bullet::fixedUpdate() {
  if (engine::Rigidbody* body = rb.get()) body->velocity = gameObject().forward() * MoveSpeed;
}

void Bullet::DisableObject() { gameObject().setActive(false); }

void Bullet::visitRefs(engine::RefVisitor& visit) { visit(rb); }
