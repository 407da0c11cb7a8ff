/*
 * Shows on the damage/fire-rate upgrade cell which boxes the chosen gun takes, and why a box was
 * turned away. The regular label and background follow the stored level; refuse() puts a reason
 * over the label, and a timer brings the regular one back.
 */
#include "menu/damage_fire_rate_grid.h"

#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

void DamageFireRateGrid::updateGunBoxLevelText() {
  const int gun = PlayerPrefManager::getCurrentGun();
  if (!cellData || !GunLadder::isGun(gun)) return;
  const BoxRange boxes = GunLadder::boxesOf(gun);
  cellData->minValue = boxes.first;
  cellData->maxValue = boxes.top;
  // getMyValue also overwrites the cell's boxLevel, so a new level must be stored before this
  // runs.
  const int stored = cellData->getMyValue();
  if (!damageFireRateText) return;
  damageFireRateText->text =
      stored < boxes.top ? "Lvl." + std::to_string(boxes.first) + "~" + std::to_string(boxes.top) : "MAX";
}

void DamageFireRateGrid::setDamageFireRateTextAndImage() {
  ++refusals_;  // a refusal on screen gives way to the fresh label
  updateGunBoxLevelText();
  if (!cellData) return;
  const int stored = cellData->getMyValue();
  if (auto* background = gameObject().getComponent<engine::SpriteRenderer>())
    background->sprite = stored < 1 ? damageFireRateImageEmpty : damageFireRateImageColored;
}

// An empty result means the box is accepted.
std::string DamageFireRateGrid::refusalOf(int gun, int held, int box) {
  if (!GunLadder::isGun(gun)) return "no gun chosen";
  const BoxRange boxes = GunLadder::boxesOf(gun);
  const bool merge = held >= 1 && held == box;
  // Two equal boxes merge one level up, and the result must fit: for a gun taking 1 to 8, 8 on 8
  // arrives as 9 and is refused, while 7 on 7 is accepted.
  const int arriving = merge ? box + 1 : box;
  if (held >= 1 && !merge) return "take the box out first";
  if (arriving >= boxes.first && arriving <= boxes.top) return "";
  if (arriving < boxes.first) return "needs level " + std::to_string(boxes.first) + " or more";
  return "gun " + std::to_string(gun) + " takes " + std::to_string(boxes.first) + " to " + std::to_string(boxes.top);
}

void DamageFireRateGrid::refuse(int box) {
  const std::string why = refusalOf(PlayerPrefManager::getCurrentGun(), cellData ? cellData->boxLevel : 0, box);
  if (why.empty() || !damageFireRateText) return;
  damageFireRateText->text = why;
  const int mine = ++refusals_;
  // The component may be gone when the timer fires, so the call tests self first. A later refusal
  // or a fresh label raises the counter, and the earlier timer then leaves the text alone.
  engine::Ref<DamageFireRateGrid> self = this;
  engine::Tweens::of(world()).delayedCall(*this, kRefusalSeconds, [self, mine] {
    if (self && self->refusals_ == mine) self->setDamageFireRateTextAndImage();
  });
}

void DamageFireRateGrid::onCreate() {
  updateGunBoxLevelText();
  setDamageFireRateTextAndImage();
}

void DamageFireRateGrid::visitRefs(engine::RefVisitor& visit) {
  visit(cellData);
  visit(damageFireRateText);
}
