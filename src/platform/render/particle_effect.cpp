/*
 * Adds up game time while a play runs and ends it at its duration unless it loops.
 */
#include "platform/render/particle_effect.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

void ParticleEffect::play() {
  ++plays_;
  playing_ = true;
  elapsed_ = 0.0f;
}

void ParticleEffect::stop() {
  ++stops_;
  playing_ = false;
}

void ParticleEffect::onEnable() {
  if (playOnEnable) play();
}

void ParticleEffect::update() {
  if (!playing_) return;
  elapsed_ += world().clock().deltaTime;
  if (loop || elapsed_ < duration) return;
  playing_ = false;
  // playing_ is already false here, so code run by the switch-off sees a finished effect.
  if (deactivateWhenDone) gameObject().setActive(false);
}

void ParticleEffect::onDisable() { playing_ = false; }

}  // namespace engine
