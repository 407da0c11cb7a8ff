#include "track/bomb.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/world_text.h"
#include "track/bambo.h"
#include "track/number_format.h"
#include "track/scale_pulse.h"
#include "track/target_gate.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Bomb::start() { UpdateText(); }

void Bomb::UpdateText() {
  if (Total_Count <= 0.0f) Interacable();
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = FormatF0(Total_Count);
}

void Bomb::PlayAnimation() { PulseScale(gameObject(), {0.43f, 0.1f}, {0.4f, 0.1f}); }

void Bomb::Interacable() {
  PlayCue(&SoundManger::tnt_sound);
  DetectObjectsInRange();
  SpawnBlast(gameObject().position());
  gameObject().setActive(false);
}

void Bomb::DetectObjectsInRange() {
  engine::Physics* physics = world().findService<engine::Physics>();
  if (!physics) return;
  std::vector<engine::Collider*> hits;
  physics->overlapSphere(gameObject().position(), detectionRadius, hits);
  for (engine::Collider* hit : hits) {
    engine::GameObject& object = hit->gameObject();
    if (object.compareTag("Wall")) {
      if (auto* wall = object.getComponent<TargetGate>()) wall->Interacable();
    } else if (object.compareTag("Gift") || object.compareTag("Zombie")) {
      object.setActive(false);
    } else if (object.compareTag("Bambo")) {
      if (auto* bamboo = object.getComponent<Bambo>()) bamboo->Interacable();
    }
  }
}

void Bomb::onTriggerEnter(engine::Collider& other) {
  if (IsBullet(other.gameObject())) TakeBulletHit(*this, other.gameObject());
}

void Bomb::visitRefs(engine::RefVisitor& visit) { visit(Text_Total_Count); }
