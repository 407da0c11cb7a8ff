/*
 * Assembles the multiplier bar of the level-complete panel and wires it to RewardedBar, which sits
 * on the needle. An endless tween carries the needle across tagged trigger zones, and its collider
 * meets one zone after another. The base and extra amounts are labels referenced by RewardedBar,
 * while RewardTally gets a second set of labels for the amounts on show. The labels must exist
 * before the tally is built, because it copies their references. The three buttons call straight
 * into RewardedBar.
 */
#include "scenes/prefabs/reward_bar.h"

#include <iterator>
#include <string>
#include <utility>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/prefabs/palette.h"
#include "scenes/prefabs/ui_builder.h"
#include "track/reward_tally.h"
#include "track/rewarded_bar.h"

namespace {

constexpr float kClaimFontSize = 60.0f;  // "CLAIM (AD)" fits its control with a margin

constexpr float kBarWidth = 900.0f;
constexpr float kBarHeight = 90.0f;
constexpr float kSwingSeconds = 1.2f;                  // from one end of the bar to the other
// Also the order of the rows in buildTally and of the icons, so index 0 means cash throughout.
constexpr float kRewardX[] = {-300.0f, 0.0f, 300.0f};  // cash, diamonds, gifts
constexpr float kRewardY = 300.0f;
constexpr float kRewardSize = 64.0f;
const engine::Color kTwo{0.35f, 0.75f, 1.0f, 1.0f};
const engine::Color kFour{0.55f, 0.9f, 0.35f, 1.0f};
const engine::Color kEight{1.0f, 0.6f, 0.2f, 1.0f};
const engine::Color kNeedle{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kAd{0.3f, 0.85f, 0.3f, 1.0f};
const engine::Color kDiamond{0.4f, 0.85f, 1.0f, 1.0f};

// The tag does triple duty as the object's name, its tag and the caption drawn on it.
struct Zone {
  const char* tag;
  float centre;  // along the bar, from its middle
  float width;
  engine::Color color;
};
// Symmetric, so the swing meets 2X, 4X, 8X, 4X, 2X in turn.
const Zone kZones[] = {{"2X", -337.5f, 225.0f, kTwo},
                       {"4X", -150.0f, 150.0f, kFour},
                       {"8X", 0.0f, 150.0f, kEight},
                       {"4X", 150.0f, 150.0f, kFour},
                       {"2X", 337.5f, 225.0f, kTwo}};

// A zone: a 2D trigger tagged with its multiplier, whose first child is the mark that pulses.
void buildZone(engine::World& world, engine::GameObject& bar, const Zone& zone) {
  // Placed by its local position alone, which the 2D trigger and the drawing both follow.
  engine::Image& area = makeImage(world, bar, zone.tag, {{0.5f, 0.5f}, {0, 0}, {zone.width, kBarHeight}}, zone.color);
  engine::GameObject& object = area.gameObject();
  object.setTag(zone.tag);
  object.setLocalPosition({zone.centre, 0, 0});
  engine::BoxCollider2D& volume = object.addComponent<engine::BoxCollider2D>();
  volume.isTrigger = true;
  // Same size as the picture, so the zone the player sees is the zone the needle meets.
  volume.size = {zone.width, kBarHeight};
  makeLabel(world, object, "Mark", {{0.5f, 0.5f}, {0, 0}, {zone.width, kBarHeight}}, zone.tag, 56.0f);
}

// The needle starts at the left end, -450, and the tween takes it to 450 and back, so a full round
// lasts 2.4 seconds. The sine easing makes it slowest at the ends and fastest over 8X in the
// middle.
RewardedBar& buildNeedle(engine::World& world, engine::GameObject& bar) {
  engine::GameObject& needle =
      makeImage(world, bar, "Needle", {{0.5f, 0.5f}, {0, 0}, {16, kBarHeight + 40}}, kNeedle).gameObject();
  needle.setLocalPosition({-kBarWidth / 2, 0, 0});
  needle.addComponent<engine::BoxCollider2D>().size = {16.0f, kBarHeight};
  engine::Rigidbody& body = needle.addComponent<engine::Rigidbody>();
  // Kinematic and without gravity, so the tween alone moves the needle.
  body.isKinematic = true;
  body.useGravity = false;
  engine::TweenAnimation& swing = needle.addComponent<engine::TweenAnimation>();
  swing.property = engine::TweenProperty::LocalPosition;
  swing.endValue = {kBarWidth / 2, 0, 0};
  swing.duration = kSwingSeconds;
  swing.ease = engine::Ease::InOutSine;
  swing.loops = engine::kEndless;
  swing.loopType = engine::LoopType::Yoyo;
  swing.playOnStart = false;  // the bar starts it once it has written the rewards
  return needle.addComponent<RewardedBar>();
}

// Places a label relative to the panel's middle. The width of 300 equals the spacing of the
// columns, so neighbouring labels touch but do not overlap.
engine::Ref<engine::Text> rewardLabel(engine::World& world, engine::GameObject& panel, const char* name, float x,
                                      float y, const char* text, float size) {
  return &makeLabel(world, panel, name, {{0.5f, 0.5f}, {x, y}, {300, 90}}, text, size);
}

// The amounts the player sees count up in place of the bar's own labels, which
// keep the amounts to pay but are not drawn.
void buildTally(engine::World& world, engine::GameObject& panel, engine::GameObject& bar, RewardedBar& rewards) {
  RewardTally& tally = bar.addComponent<RewardTally>();
  tally.bar = &rewards;
  // Copies the references as they are now, so the six labels have to be set on `rewards` before
  // this runs.
  const std::pair<engine::Ref<engine::Text>, engine::Ref<engine::Text>> amounts[] = {
      {rewards.cashText, rewards.multipliedCashText},
      {rewards.diamondText, rewards.multipliedDiamondText},
      {rewards.giftText, rewards.multipliedGiftText}};
  const char* names[] = {"ShownCash", "ShownDiamond", "ShownGift"};
  for (std::size_t i = 0; i < std::size(amounts); ++i) {
    // Disables the text component, not its object, so the amount stays stored there while
    // ShownCash and its like are drawn at the same spot.
    amounts[i].first->setEnabled(false);
    tally.rows[i] = {amounts[i].first, amounts[i].second,
                     rewardLabel(world, panel, names[i], kRewardX[i], kRewardY, "0", kRewardSize)};
  }
}

}  // namespace

// `panel` becomes the parent of the labels, icons and buttons as well as of the bar. The returned
// RewardedBar is the needle's component, not one on the bar object.
RewardedBar& buildRewardBar(engine::World& world, engine::GameObject& panel) {
  engine::GameObject& bar =
      makeImage(world, panel, "RewardBar", {{0.5f, 0.45f}, {0, 0}, {kBarWidth, kBarHeight}}, engine::kClear)
          .gameObject();
  for (const Zone& zone : kZones) buildZone(world, bar, zone);
  RewardedBar& rewards = buildNeedle(world, bar);
  const std::pair<const char*, engine::Color> icons[] = {
      {"cash", palette::kCash}, {"diamond", palette::kDiamond}, {"gift", engine::Color{0.95f, 0.3f, 0.4f, 1.0f}}};
  for (int i = 0; i < 3; ++i)
    makeImage(world, panel, "RewardIcon", {{0.5f, 0.5f}, {-300.0f + 300.0f * static_cast<float>(i), 410}, {110, 110}},
              icons[i].second, icons[i].first)
        .raycastTarget = false;
  rewards.cashText = rewardLabel(world, panel, "RewardCash", kRewardX[0], kRewardY, "0", kRewardSize);
  rewards.diamondText = rewardLabel(world, panel, "RewardDiamond", kRewardX[1], kRewardY, "0", kRewardSize);
  rewards.giftText = rewardLabel(world, panel, "RewardGift", kRewardX[2], kRewardY, "0", kRewardSize);
  rewards.multipliedCashText = rewardLabel(world, panel, "ExtraCash", -300, 200, "+0", 48);
  rewards.multipliedDiamondText = rewardLabel(world, panel, "ExtraDiamond", 0, 200, "+0", 48);
  rewards.multipliedGiftText = rewardLabel(world, panel, "ExtraGift", 300, 200, "+0", 48);
  // Comes after the label assignments above, whose references it copies.
  buildTally(world, panel, bar, rewards);
  engine::Button& byAd =
      makeButton(world, panel, "ByAdButton", {{0.5f, 0.3f}, {-230, 0}, {420, 170}}, "CLAIM (AD)", kAd);
  byAd.onClick(rewards, &RewardedBar::byAd);
  rewards.adClaim = byAd;
  // Looks up the caption that makeButton put under the button, so RewardedBar can reach the text
  // as well as the button.
  rewards.adClaimLabel = byAd.gameObject().getComponentInChildren<engine::Text>();
  // The 10 is caption text only; no price is passed to byDiamond here, so the two have to be kept
  // equal by hand.
  engine::Button& byDiamond =
      makeButton(world, panel, "ByDiamondButton", {{0.5f, 0.3f}, {230, 0}, {420, 170}}, "CLAIM (10)", kDiamond);
  // Both claim captions get the same size; a button without a text child is skipped.
  for (engine::Button* claim : {&byAd, &byDiamond})
    if (auto* label = claim->gameObject().getComponentInChildren<engine::Text>()) label->fontSize = kClaimFontSize;
  byDiamond.onClick(rewards, &RewardedBar::byDiamond);
  rewards.diamondClaim = byDiamond;
  engine::Button& noThanks =
      makeButton(world, panel, "NoThanksButton", {{0.5f, 0.17f}, {0, 0}, {500, 130}}, "NO THANKS", palette::kLater);
  noThanks.onClick(rewards, &RewardedBar::noThanksPressed);
  // Kept as the whole object, unlike the claims, which are kept as buttons.
  rewards.noThanks = &noThanks.gameObject();
  return rewards;
}
