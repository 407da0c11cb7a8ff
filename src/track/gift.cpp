#include "track/gift.h"

#include "flow/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/saturating.h"
#include "track/scale_pulse.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Gift::start() { UpdateText(); }

void Gift::UpdateText() {
  if (Total_Count <= 0.0f) Interacable();
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = FormatF0(Total_Count);
}

void Gift::PlayAnimation() { PulseScale(gameObject(), {0.47f, 0.1f}, {0.45f, 0.1f}); }

void Gift::Interacable() {
  SpawnEffect(&ParticleManager::gift_Particle, gameObject().position());
  gameObject().setActive(false);
  PlayerPrefManager::SetGift(SaturatingAdd(PlayerPrefManager::GetGift(), 1));
}

void Gift::onTriggerEnter(engine::Collider& other) {
  if (IsBullet(other.gameObject())) TakeBulletHit(*this, other.gameObject());
}

void Gift::visitRefs(engine::RefVisitor& visit) { visit(Text_Total_Count); }
