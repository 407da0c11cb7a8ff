/*
 * Turns the needle's position into a multiplier and a press into a payout. Zone entries and
 * presses both update `multiple`, the lit zone and the labels, and the base amounts are read back
 * from label text each time. The claims and NO THANKS all pay through stopNeedle and leave through
 * moveOn, with stopped_ letting only the first of them through. An ad claim spans frames: byAd
 * starts it, its callback pays, and update picks up an ad that ended without paying.
 */
#include "track/rewarded_bar.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "hubs/level.h"
#include "hubs/level_screens.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/mediation_manager.h"
#include "track/saturating.h"
#include "track/scale_pulse.h"
#include "track/track_cues.h"

namespace {
constexpr int kDiamondPrice = 10;
constexpr float kNoAdFontScale = 0.6f;  // "No ad available now" fits the control at this share of its size

void write(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* l = label.get()) l->text = std::move(text);
}

int readBack(const engine::Ref<engine::Text>& label) {
  const engine::Text* l = label.get();
  // A missing label, or text that does not start with a number that fits an int, counts as 0.
  if (!l) return 0;
  int value = 0;
  std::from_chars(l->text.data(), l->text.data() + l->text.size(), value);
  return value;
}

std::string extra(int multiple, int base) {
  // Only the part on top of the base: multiple 4 and base 50 give "+150", multiple 1 gives "+0".
  // The product is formed in 64 bits, so a large base cannot overflow it.
  return "+" + std::to_string(static_cast<std::int64_t>(multiple) * base - base);
}

constexpr float kHighlight = 0.45f;  // how far a lit zone's colour goes towards white

// The zone's multiplier, or 0 for a part of the bar that is no zone.
int zoneMultiple(const engine::GameObject& zone) {
  if (zone.compareTag("2X")) return 2;
  if (zone.compareTag("4X")) return 4;
  if (zone.compareTag("8X")) return 8;
  return 0;
}

// The zone beside the needle whose trigger spans the needle's centre along x, or null.
engine::GameObject* zoneUnder(const engine::GameObject& needle) {
  const engine::GameObject* bar = needle.parent();
  if (!bar) return nullptr;
  const float x = needle.position().x;
  for (engine::GameObject* zone : bar->children()) {
    const auto* volume = zone->getComponent<engine::BoxCollider2D>();
    if (!volume || !zoneMultiple(*zone) || !zone->activeInHierarchy()) continue;
    const float centre = zone->position().x + volume->offset.x;
    // Both edges count: centre 100 and width 40 cover 80 to 120. Where two zones meet, the earlier
    // child wins.
    if (std::abs(x - centre) <= volume->size.x * 0.5f) return zone;
  }
  return nullptr;
}
}  // namespace

void RewardedBar::start() {
  const ReferenceManager* registry = ReferenceManager::instance.get();
  if (const Level* level = registry ? registry->level.get() : nullptr) {
    // The labels must be filled before showTexts runs, because readBack takes the base amounts
    // from them. Without a level they keep the text they had.
    write(giftText, std::to_string(level->currentLevelGiftReward));
    write(diamondText, std::to_string(level->currentLevelDiamondReward));
    write(cashText, std::to_string(level->currentLevelCashReward));
  }
  if (auto* swing = gameObject().getComponent<engine::TweenAnimation>()) swing->play();
  if (noThanks) {
    noThanks->setActive(false);
    engine::Ref<RewardedBar> self = this;
    engine::Tweens::of(world()).delayedCall(*this, kNoThanksDelay, [self] {
      // The bar may be gone or already paid when the delay ends, so both are checked before the
      // control appears.
      if (self && !self->stopped_ && self->noThanks) self->noThanks->setActive(true);
    });
  }
}

void RewardedBar::onTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& zone = other.gameObject();
  if (const int m = zoneMultiple(zone)) {
    if (m == 2) vibrateDevice();
    world().log().debug(std::to_string(m) + "X");
    // Set before showTexts below, which builds the +N labels from it.
    multiple = m;
    highlight(&zone);
    if (engine::GameObject* mark = zone.child(0))
      pulseScale(*mark, {1.3f, 0.14f, engine::Ease::OutSine}, {1.0f, 0.14f, engine::Ease::InSine});
  }
  showTexts();
}

void RewardedBar::showTexts() {
  cash = readBack(cashText);
  diamonds = readBack(diamondText);
  gifts = readBack(giftText);
  setText(multiple);
}

void RewardedBar::setText(int m) {
  write(multipliedGiftText, extra(m, gifts));
  write(multipliedCashText, extra(m, cash));
  write(multipliedDiamondText, extra(m, diamonds));
}

void RewardedBar::vibrateDevice() { playCue(&SoundManager::tickSound); }

void RewardedBar::byAd() {
  MediationManager* ads = MediationManager::instance.get();
  if (stopped_ || waitingForAd_ || !ads) return;
  // Puts the control's own text and size back first; otherwise showWaiting would save the notice
  // as the label to return to.
  showNoAd(false);
  engine::Ref<RewardedBar> self = this;
  ads->showRewardedAd([self] {
    // Runs when the reward is granted, perhaps many frames after the press, so the bar is reached
    // through a Ref and may have been paid by another claim meanwhile.
    if (!self || self->stopped_) return;
    self->stopNeedle();
    self->moveOn();
  });
  // If the callback has already paid by this point, there is nothing left to wait for.
  if (stopped_) return;
  if (!ads->rewardedAdBusy()) {  // no ad came: the player is told, and the needle swings on
    showNoAd(true);
    return;
  }
  waitingForAd_ = true;
  showWaiting(true);
  if (auto* swing = gameObject().getComponent<engine::TweenAnimation>()) swing->kill();
  // Fixes `multiple` at the press; the callback later pays whatever it holds.
  settleOnZoneUnderNeedle();
}

// The ad closed without paying: the needle swings on for the next claim.
void RewardedBar::update() {
  // Polled each frame, so the control follows the diamond balance wherever it changes.
  if (engine::Button* claim = diamondClaim.get())
    claim->interactable = !stopped_ && PlayerPrefManager::getDiamond() >= kDiamondPrice;
  if (engine::Button* claim = adClaim.get()) claim->interactable = !stopped_;
  if (noAdUntil_ >= 0.0 && world().clock().time >= noAdUntil_) showNoAd(false);
  if (!waitingForAd_ || stopped_) return;
  const MediationManager* ads = MediationManager::instance.get();
  // Waiting ends once the ad is no longer busy, or if the ad manager is gone. A paid claim has
  // returned above, so only an unpaid one gets here.
  if (ads && ads->rewardedAdBusy()) return;
  waitingForAd_ = false;
  showWaiting(false);
  if (auto* swing = gameObject().getComponent<engine::TweenAnimation>()) swing->resume();
}

void RewardedBar::showWaiting(bool waiting) {
  engine::Text* label = adClaimLabel.get();
  if (!label) return;
  // The text is saved on the way in and restored on the way out, so a call with false must follow
  // one with true.
  if (waiting) adClaimText_ = label->text;
  label->text = waiting ? "WAITING..." : adClaimText_;
}

// The notice takes the control's own label, in a size that fits it, for kNoAdSeconds;
// a second press while it shows keeps it longer.
void RewardedBar::showNoAd(bool shown) {
  engine::Text* label = adClaimLabel.get();
  if (!label) return;
  const bool showing = noAdUntil_ >= 0.0;
  // Saves only when the notice is not yet up. A repeat would otherwise store the notice as the
  // label and shrink the font again, 40 to 24 to 14.4; as it is, a repeat just moves the deadline.
  if (shown && !showing) {
    adClaimText_ = label->text;
    adClaimFontSize_ = label->fontSize;
    label->text = kNoAdNotice;
    label->fontSize = adClaimFontSize_ * kNoAdFontScale;
  } else if (!shown && showing) {
    label->text = adClaimText_;
    label->fontSize = adClaimFontSize_;
  }
  noAdUntil_ = shown ? world().clock().time + kNoAdSeconds : -1.0;
}

void RewardedBar::byDiamond() {
  if (stopped_ || PlayerPrefManager::getDiamond() < kDiamondPrice) return;
  // Must come before stopNeedle, which pays the current `multiple`.
  settleOnZoneUnderNeedle();
  stopNeedle();
  // The balance is read again after the payout, so diamonds the payout may have stored are not
  // overwritten by an older figure.
  PlayerPrefManager::setDiamond(saturatingAdd(PlayerPrefManager::getDiamond(), -kDiamondPrice));
  PlayerPrefManager::save();
  moveOn();
}

// The extras and the lit zone go with the multiplier, so the panel counts up to
// the base reward that is paid.
void RewardedBar::noThanksPressed() {
  if (stopped_) return;
  // With multiplier 1 the extras read "+0" and stopNeedle pays the plain base.
  multiple = 1;
  highlight(nullptr);
  showTexts();
  stopNeedle();
  moveOn();
}

void RewardedBar::stopNeedle() {
  // Set before the payout, so a claim made while it runs returns at once.
  stopped_ = true;
  if (auto* swing = gameObject().getComponent<engine::TweenAnimation>()) swing->kill();
  if (LevelScreens* screens = LevelScreens::instance.get()) screens->multiplyReward(multiple);
}

int RewardedBar::multipleAtPress() const {
  // The same choice settleOnZoneUnderNeedle makes, but without changing the multiplier, labels or
  // highlight.
  const engine::GameObject* zone = zoneUnder(gameObject());
  return zone ? zoneMultiple(*zone) : multiple;
}

void RewardedBar::settleOnZoneUnderNeedle() {
  engine::GameObject* zone = zoneUnder(gameObject());
  if (!zone) return;  // between zones: the last zone entered stands
  multiple = zoneMultiple(*zone);
  highlight(zone);
  showTexts();
}

void RewardedBar::highlight(engine::GameObject* zone) {
  if (zone == lit_.get()) return;
  // The old zone gets its colour back before litColor_ is overwritten with the new zone's. Null
  // just puts the light out.
  if (engine::GameObject* old = lit_.get())
    if (auto* image = old->getComponent<engine::Image>()) image->color = litColor_;
  lit_ = zone;
  auto* image = zone ? zone->getComponent<engine::Image>() : nullptr;
  if (!image) return;
  litColor_ = image->color;
  // Moves each channel 45% of the way to white: 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56. Alpha is
  // kept.
  image->color = engine::Vec4(glm::mix(engine::Vec3(litColor_), engine::Vec3(1.0f), kHighlight), litColor_.a);
}

void RewardedBar::moveOn() {
  if (LevelScreens* screens = LevelScreens::instance.get()) screens->next();
}

void RewardedBar::visitRefs(engine::RefVisitor& visit) {
  visit(giftText);
  visit(cashText);
  visit(diamondText);
  visit(multipliedGiftText);
  visit(multipliedCashText);
  visit(multipliedDiamondText);
  visit(noThanks);
  visit(lit_);
  visit(adClaim);
  visit(adClaimLabel);
  visit(diamondClaim);
}
