#include "track/bamboo.h"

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

void Bamboo::interact() {
  if (broken_) return;
  broken_ = true;
  stopBlocking(gameObject());
  std::vector<engine::Rigidbody*> bodies;
  gameObject().getComponentsInChildren(bodies, true);
  for (engine::Rigidbody* body : bodies) body->isKinematic = false;
  engine::Ref<engine::GameObject> self = &gameObject();
  engine::Tweens::of(world()).delayedCall(*this, kFallApartSeconds, [self] {
    if (self) self->setActive(false);
  });
}

// Contacts met in the physics step of the break still arrive; a broken bamboo
// takes none of them.
void Bamboo::onTriggerEnter(engine::Collider& other) {
  if (broken_) return;
  engine::GameObject& entered = other.gameObject();
  if (isBullet(entered)) {
    playCue(&SoundManager::woodSound);
    totalCount -= 1.0f;
    if (totalCount <= 0.0f) interact();
    consumeUnlessPiercing(entered);
  } else if (isPlayer(entered)) {
    hopBack();
    stopBlocking(gameObject());
  }
}
