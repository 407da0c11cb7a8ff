#include "track/pickup.h"

#include "flow/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "track/saturating.h"

namespace {
constexpr float kShrinkSeconds = 0.2f;
}

void CollectPickup(engine::GameObject& pickup, const PickupValue& value) {
  SpawnEffect(value.effect, pickup.position());
  PlayCue(&SoundManger::Cash_Pick);
  value.write(SaturatingAdd(value.read(), value.amount));
  PlayerPrefManager::Save();
  if (LevelScreens* screens = LevelScreens::Instance.get()) screens->ShowBalance(value.balance, value.read());
  engine::Ref<engine::GameObject> self = &pickup;
  engine::Tweens::of(pickup.world()).scale(pickup, 0.0f, kShrinkSeconds).onComplete([self] {
    if (self) self->setActive(false);
  });
}
