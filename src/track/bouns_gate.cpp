/*
 * Turns bullet hits into a growing count or a filling bar, and the player's entry into a reward. A
 * hit goes from onTriggerEnter through UpdateTextAndImage to SetMaxValue or FillImage, depending
 * on Bouns_Type; the player's entry goes to grant() and then TurnOff. Total_Count and the bar's
 * fill amount carry the result of the shots over to the payout. Count gates pay whatever they
 * hold, while mode gates give nothing until charged() is true.
 */
#include "track/bouns_gate.h"

#include <string>

#include "flow/player_pref_manager.h"
#include "guns/shooting_mechanic.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/world_text.h"
#include "track/saturating.h"
#include "track/scale_pulse.h"
#include "track/track_rules.h"

namespace {
constexpr int kCashCap = 1000;  // a cash gate grows while below this
constexpr int kGiftCap = 5;     // a gift gate grows while below this
constexpr float kChargePerHit = 0.3f;
}  // namespace

void BounsGate::start() {
  UpdateText();
  INIT();
}

void BounsGate::UpdateText() {
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = std::to_string(Total_Count);
  PlayAnimation();
}

void BounsGate::INIT() {
  engine::WorldText* label = Text_Powerup_Type.get();
  if (!label) return;
  switch (Bouns_Type) {
    case Bonus_Gate_Type::Cash: label->text = "Cash"; break;
    case Bonus_Gate_Type::GiftBox: label->text = "AddGun"; break;
    case Bonus_Gate_Type::Penetration: label->text = "Penetration"; break;
    case Bonus_Gate_Type::Split: label->text = "Split"; break;
    case Bonus_Gate_Type::Fire: label->text = "Fire"; break;
  }
}

void BounsGate::UpdateTextAndImage() {
  switch (Bouns_Type) {
    case Bonus_Gate_Type::Cash: SetMaxValue(kCashCap); break;
    case Bonus_Gate_Type::GiftBox: SetMaxValue(kGiftCap); break;
    case Bonus_Gate_Type::Penetration:
    case Bonus_Gate_Type::Split:
    case Bonus_Gate_Type::Fire: FillImage(); break;
  }
}

void BounsGate::FillImage() {
  // The type is tested here as well as in UpdateTextAndImage, so a direct call on a cash or gift
  // gate leaves the bar alone.
  const bool modeGate = Bouns_Type == Bonus_Gate_Type::Penetration || Bouns_Type == Bonus_Gate_Type::Split ||
                        Bouns_Type == Bonus_Gate_Type::Fire;
  // From an empty bar three hits reach about 0.9, so the fourth is the one that makes charged()
  // true.
  if (engine::Image* bar = Fill_Image.get(); bar && modeGate) bar->setFillAmount(bar->fillAmount() + kChargePerHit);
}

void BounsGate::SetMaxValue(int MaxValue) {
  // The limit is tested before the addition, so it decides when growth stops and does not clip the
  // count: a cash gate at 995 with Multiplier 10 goes to 1005 and stays there.
  if (Total_Count >= MaxValue) return;
  Total_Count = SaturatingAdd(Total_Count, Multiplier);
  UpdateText();
}

void BounsGate::PlayAnimation() {
  if (engine::WorldText* label = Text_Total_Count.get())
    PulseScale(label->gameObject(), {0.5f, 0.1f}, {0.4f, 0.1f});
}

void BounsGate::TurnOff() { gameObject().setActive(false); }

void BounsGate::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (IsBullet(entered)) {
    PlayHitEffect(entered.position());
    UpdateTextAndImage();
    // The bullet is used up last, after its position has been read for the effect.
    ConsumeUnlessPiercing(entered);
  } else if (IsPlayer(entered)) {
    grant();
    TurnOff();
  }
}

bool BounsGate::charged() const {
  const engine::Image* bar = Fill_Image.get();
  // A gate without a bar never counts as charged, so a mode gate needs Fill_Image to grant
  // anything.
  return bar && bar->fillAmount() >= 1.0f;
}

void BounsGate::grant() {
  // May be null; the cash and gift payouts do not need it, and the mode cases test it before use.
  Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get();
  engine::Log& log = world().log();
  switch (Bouns_Type) {
    case Bonus_Gate_Type::Cash:
      PlayerPrefManager::SetCash(SaturatingAdd(PlayerPrefManager::GetCash(), Total_Count));
      PlayerPrefManager::Save();
      break;
    case Bonus_Gate_Type::GiftBox:
      PlayerPrefManager::SetGift(SaturatingAdd(PlayerPrefManager::GetGift(), Total_Count));
      PlayerPrefManager::Save();
      break;
    case Bonus_Gate_Type::Penetration:
      if (!charged()) break;
      log.info("Penetration");
      if (mechanic) mechanic->Set_UsePenetration(true);
      break;
    case Bonus_Gate_Type::Split:
      if (!charged()) break;
      log.info("Split");
      // Split fire is chosen by switching straight fire off, hence false where the other two modes
      // pass true.
      if (mechanic) mechanic->Set_UseStraight(false);
      break;
    case Bonus_Gate_Type::Fire:
      if (!charged()) break;
      log.info("Fire");
      if (mechanic) mechanic->Set_UseFire(true);
      break;
  }
}

void BounsGate::visitRefs(engine::RefVisitor& visit) {
  visit(Text_Powerup_Type);
  visit(Text_Total_Count);
  visit(Fill_Image);
}
