/*
 * Switches components on and off and hands delayed calls to the World.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

// Owner, lifecycle flags and list slots keep their defaults, so a copy starts unattached and
// unlisted.
Component::Component(const Component& other) : enabled_(other.enabled_) {}

ObjectId idOf(const Component& component) { return component.gameObject().id(); }

bool Component::isActiveAndEnabled() const { return live_; }

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // For an unlaunched, template or inactive owner only the flag changes; no callbacks are
  // requested.
  if (!owner_ || !owner_->launched_ || owner_->template_ || !owner_->activeInHierarchy()) return;
  if (on && !live_)
    world().enableComponent(*this);
  else if (!on && live_)
    world().disableComponent(*this);
}

void Component::invoke(std::function<void()> fn, float seconds) { world().invokeAfter(*this, seconds, std::move(fn)); }

}  // namespace engine
