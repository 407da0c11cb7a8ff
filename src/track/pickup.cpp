/*
 * Collects a pickup in two stages: the value is stored and saved at once, then tweens shrink and
 * move the object before it is switched off. The reward therefore does not depend on the animation
 * finishing.
 */
#include "track/pickup.h"

#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"
#include "track/saturating.h"

namespace {
constexpr float kShrinkSeconds = 0.2f;
constexpr float kFlyAside = 2.5f;  // from the rig towards the counter's side
constexpr float kFlyUp = 5.0f;
constexpr float kFlyAhead = 6.0f;
}  // namespace

void collectPickup(engine::GameObject& pickup, const PickupValue& value) {
  // Cleared first, since the object stays active for the 0.2 s of the shrink and could still be
  // found by its tag.
  pickup.setTag("Untagged");
  spawnEffect(value.effect, pickup.position());
  playCue(&SoundManager::cashPick);
  value.write(saturatingAdd(value.read(), value.amount));
  PlayerPrefManager::save();
  if (LevelScreens* screens = LevelScreens::instance.get()) screens->showBalance(value.balance, value.read());
  // The callback runs later, so it holds a checked reference in case the pickup is gone by then.
  engine::Ref<engine::GameObject> self = &pickup;
  engine::Tweens& tweens = engine::Tweens::of(pickup.world());
  tweens.scale(pickup, 0.0f, kShrinkSeconds).onComplete([self] {
    if (self) self->setActive(false);
  });
  // It flies up towards its counter's corner of the screen as it shrinks.
  if (const engine::GameObject* rig = pickup.world().findWithTag("Player"))
    tweens
        .move(pickup, rig->position() + engine::Vec3(value.counterSide * kFlyAside, kFlyUp, kFlyAhead), kShrinkSeconds)
        .setEase(engine::Ease::InQuad);
}
