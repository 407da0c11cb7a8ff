/*
 * Works out a launch velocity and spin for each child once, then replays that same flight on every
 * enable. onEnable resets the age and the poses, and update computes each pose from the age alone,
 * so no error builds up from frame to frame.
 */
#include "track/burst_apart.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {
constexpr float kGravity = 18.0f;
constexpr float kTumble = 540.0f;  // degrees per second of the fastest spin
}  // namespace

void BurstApart::onEnable() {
  engine::GameObject& self = gameObject();
  const std::size_t count = self.childCount();
  // Rest positions are read again only when the child count changes. On a later enable the
  // children still stand where the last flight left them, and reading them then would make that
  // the new start.
  if (pieces_.size() != count) {
    pieces_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      Piece& piece = pieces_[i];
      piece.rest = self.child(i)->localPosition();
      const float side = static_cast<float>(i % 2 ? 1 : -1);
      engine::Vec3 out(piece.rest.x, 1.2f + 0.3f * static_cast<float>(i % 3), 0.8f * side);
      // The upward part is at least 1.2, so the vector is never zero when normalized. The factor
      // runs from 0.7 to 1.0 by index: child 3 gets the full speed and child 4 is back at 0.7.
      piece.velocity = glm::normalize(out) * speed * (0.7f + 0.1f * static_cast<float>(i % 4));
      piece.spin = engine::Vec3(side, 0.5f, -side) * kTumble * (0.5f + 0.15f * static_cast<float>(i % 3));
    }
  }
  age_ = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    self.child(i)->setLocalPosition(pieces_[i].rest);
    self.child(i)->setLocalEulerAngles(engine::Vec3(0.0f));
  }
}

void BurstApart::update() {
  age_ += world().clock().deltaTime;
  engine::GameObject& self = gameObject();
  // Both bounds are needed because children may be added or removed since the pieces were made.
  for (std::size_t i = 0; i < pieces_.size() && i < self.childCount(); ++i) {
    const Piece& piece = pieces_[i];
    const engine::Vec3 fall(0.0f, -0.5f * kGravity * age_ * age_, 0.0f);
    self.child(i)->setLocalPosition(piece.rest + piece.velocity * age_ + fall);
    self.child(i)->setLocalEulerAngles(piece.spin * age_);
  }
}
