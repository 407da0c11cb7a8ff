/*
 * Counts bullet hits down and, at zero, lets the child bodies fall before switching the whole
 * object off. Bullets and the player are handled apart: only bullets touch the counter.
 */
#include "track/bambo.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tweens.h"
#include "track/obstacle.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

namespace {
constexpr float kFallApartSeconds = 0.5f;  // the parts fall this long before the bamboo goes
}

void Bambo::Interacable() {
  std::vector<engine::Rigidbody*> bodies;
  gameObject().getComponentsInChildren(bodies, true);
  // Kinematic bodies ignore forces, so the parts could not fall without this.
  for (engine::Rigidbody* body : bodies) body->isKinematic = false;
  engine::Ref<engine::GameObject> self = &gameObject();
  engine::Tweens::of(world()).delayedCall(*this, kFallApartSeconds, [self] {
    // The reference is tested because the object may be destroyed during the delay.
    if (self) self->setActive(false);
  });
}

void Bambo::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (IsBullet(entered)) {
    PlayCue(&SoundManger::Wood_sound);
    // From 3 the counter goes 2, 1, 0, so the third bullet calls Interacable.
    Total_Count -= 1.0f;
    if (Total_Count <= 0.0f) Interacable();
    ConsumeUnlessPiercing(entered);
  } else if (IsPlayer(entered)) {
    HopBack();
    StopBlocking(gameObject());
  }
}
