#include "track/zombie.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/obstacle.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Zombie::start() { UpdateText(); }

void Zombie::UpdateText() {
  if (Total_Count <= 0.0f) gameObject().setActive(false);
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = FormatF0(Total_Count);
}

void Zombie::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (IsBullet(entered)) {
    Total_Count -= 1.0f;
    UpdateText();
    ConsumeBullet(entered);
  } else if (IsPlayer(entered)) {
    HopBack();
    StopBlocking(gameObject());
  }
}

void Zombie::visitRefs(engine::RefVisitor& visit) { visit(Text_Total_Count); }
