#include "track/tower.h"

#include "flow/globel_event_system.h"
#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/track_rules.h"

void Tower::start() {
  Total_Count *= static_cast<float>(PlayerPrefManager::GetLastNewGun());
  UpdateText();
}

void Tower::UpdateText() {
  if (Total_Count <= 0.0f) collapse();
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = FormatF0(Total_Count);
}

// The first child is the part that disappears, the second the base whose body is released.
void Tower::collapse() {
  if (auto* collider = gameObject().getComponent<engine::BoxCollider>()) collider->setEnabled(false);
  if (engine::GameObject* top = gameObject().child(0)) top->setActive(false);
  if (engine::GameObject* base = gameObject().child(1))
    if (auto* body = base->getComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void Tower::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (IsBullet(entered)) {
    AnswerHit(entered, CurrentDamage(), gameObject().child(0));
    Total_Count -= CurrentDamage();
    UpdateText();
    ConsumeUnlessPiercing(entered);
  } else if (IsPlayer(entered)) {
    if (ReferenceManager* registry = ReferenceManager::Instance.get())
      if (GlobelEventSystem* hub = registry->GlobelEventSystem.get()) hub->MissionComplete();
  }
}

void Tower::visitRefs(engine::RefVisitor& visit) { visit(Text_Total_Count); }
