/*
 * Runs a gate that bullets improve and the rig cashes in once. Each bullet either raises the count
 * of a Cash or GiftBox gate or charges the bar of a bullet-mode gate. When the rig enters, the
 * gate marks itself taken, spends its partners, grants the bonus, shows it and switches off.
 * taken_ and spent_ close the gate to later contacts, so a gate passed over for its partner pays
 * nothing.
 */
#include "track/bonus_gate.h"

#include <string>

#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/world_text.h"
#include "rig/shooting_mechanic.h"
#include "rig/take_feedback.h"
#include "track/paired_gates.h"
#include "track/saturating.h"
#include "track/scale_pulse.h"
#include "track/track_rules.h"

namespace {
// The cap is tested before the step, not after it: at 998 with a multiplier of 5 the count goes to
// 1003 and then stays.
constexpr int kCashCap = 1000;  // a cash gate grows while below this
constexpr int kGiftCap = 5;     // a gift gate grows while below this
// From an empty bar three hits give 0.9, still uncharged; the fourth takes it past the 1.0 that
// charged() asks for.
constexpr float kChargePerHit = 0.3f;
constexpr engine::Color kCashText{1.0f, 0.85f, 0.25f, 1.0f};  // the colours of the coins, the gifts and the charge
constexpr engine::Color kGiftText{0.85f, 0.55f, 1.0f, 1.0f};
constexpr engine::Color kModeText{0.4f, 1.0f, 0.6f, 1.0f};
}  // namespace

void BonusGate::start() {
  updateText();
  init();
}

// Also pulses the label, so the count jumps once at start and again at each step that raises it.
void BonusGate::updateText() {
  if (engine::WorldText* label = totalCountText.get()) label->text = std::to_string(totalCount);
  playAnimation();
}

void BonusGate::init() {
  engine::WorldText* label = powerUpTypeText.get();
  if (!label) return;
  switch (bonusType) {
    case BonusGateType::Cash:
      label->text = "Cash";
      break;
    case BonusGateType::GiftBox:
      label->text = "AddGun";
      break;
    case BonusGateType::Penetration:
      label->text = "Penetration";
      break;
    case BonusGateType::Split:
      label->text = "Split";
      break;
    case BonusGateType::Fire:
      label->text = "Fire";
      break;
  }
}

void BonusGate::updateTextAndImage() {
  switch (bonusType) {
    case BonusGateType::Cash:
      setMaxValue(kCashCap);
      break;
    case BonusGateType::GiftBox:
      setMaxValue(kGiftCap);
      break;
    case BonusGateType::Penetration:
    case BonusGateType::Split:
    case BonusGateType::Fire:
      chargeFillImage();
      break;
  }
}

// Cash and gift gates are refused here as well, so a direct call cannot move their bar.
void BonusGate::chargeFillImage() {
  const bool modeGate =
      bonusType == BonusGateType::Penetration || bonusType == BonusGateType::Split || bonusType == BonusGateType::Fire;
  if (engine::Image* bar = fillImage.get(); bar && modeGate) bar->setFillAmount(bar->fillAmount() + kChargePerHit);
}

void BonusGate::setMaxValue(int maxValue) {
  // At the cap the hit changes nothing and the label does not pulse, though onTriggerEnter still
  // plays the hit effect and handles the bullet.
  if (totalCount >= maxValue) return;
  totalCount = saturatingAdd(totalCount, multiplier);
  updateText();
}

void BonusGate::playAnimation() {
  if (engine::WorldText* label = totalCountText.get()) pulseScale(label->gameObject(), {0.5f, 0.1f}, {0.4f, 0.1f});
}

void BonusGate::turnOff() { gameObject().setActive(false); }

// Closes the gate without paying. A gate already taken ignores this, so it cannot turn into a
// spent one while its own bonus is being granted.
void BonusGate::spend() {
  if (taken_ || spent_) return;
  spent_ = true;
  showSpent(gameObject());
}

void BonusGate::onTriggerEnter(engine::Collider& other) {
  if (taken_ || spent_) return;
  engine::GameObject& entered = other.gameObject();
  if (isBullet(entered)) {
    // The bullet's position is read before the bullet may be consumed.
    playHitEffect(entered.position());
    updateTextAndImage();
    consumeUnlessPiercing(entered);
  } else if (isPlayer(entered)) {
    // Set before the partners are spent, so a spend() that comes back to this gate does nothing
    // and a second contact cannot pay twice.
    taken_ = true;
    spendPartnersOf(gameObject());
    grant();
    // Reads the same count and bar that grant() used, neither of which it changes, so the text
    // matches the payout.
    showTaken();
    turnOff();
  }
}

// A mode gate with no bar counts as uncharged and so gives nothing.
bool BonusGate::charged() const {
  const engine::Image* bar = fillImage.get();
  return bar && bar->fillAmount() >= 1.0f;
}

void BonusGate::grant() {
  ShootingMechanic* mechanic = ShootingMechanic::instance.get();
  engine::Log& log = world().log();
  switch (bonusType) {
    case BonusGateType::Cash:
      PlayerPrefManager::setCash(saturatingAdd(PlayerPrefManager::getCash(), totalCount));
      // Cash and gifts are saved at once; the bullet modes below are only set on the mechanic.
      PlayerPrefManager::save();
      break;
    case BonusGateType::GiftBox:
      PlayerPrefManager::setGift(saturatingAdd(PlayerPrefManager::getGift(), totalCount));
      PlayerPrefManager::save();
      break;
    case BonusGateType::Penetration:
      if (!charged()) break;
      log.debug("Penetration");
      if (mechanic) mechanic->setUsePenetration(true);
      break;
    case BonusGateType::Split:
      if (!charged()) break;
      log.debug("Split");
      if (mechanic) mechanic->setUseStraight(false);
      // Split works the other way round from its neighbours: it is switched on by turning straight
      // fire off.
      break;
    case BonusGateType::Fire:
      if (!charged()) break;
      log.debug("Fire");
      if (mechanic) mechanic->setUseFire(true);
      break;
  }
}

// What the rig took, over its head: the payout, or the bullet mode it switched on.
// An uncharged mode gate gives nothing and says nothing.
void BonusGate::showTaken() const {
  TakeFeedback* feedback = TakeFeedback::instance.get();
  if (!feedback) return;
  switch (bonusType) {
    case BonusGateType::Cash:
      feedback->show("+" + std::to_string(totalCount) + " CASH", kCashText, true);
      return;
    case BonusGateType::GiftBox:
      feedback->show("+" + std::to_string(totalCount) + (totalCount == 1 ? " GIFT" : " GIFTS"), kGiftText, true);
      return;
    case BonusGateType::Penetration:
      if (charged()) feedback->show("PIERCING BULLETS", kModeText, true);
      return;
    case BonusGateType::Split:
      if (charged()) feedback->show("SPLIT FIRE", kModeText, true);
      return;
    case BonusGateType::Fire:
      if (charged()) feedback->show("FIRE BULLETS", kModeText, true);
      return;
  }
}

void BonusGate::visitRefs(engine::RefVisitor& visit) {
  visit(powerUpTypeText);
  visit(totalCountText);
  visit(fillImage);
}
