/*
 * Plays the main menu by queuing pointer steps and feeding them to the scripted input one a frame.
 * play() first works through a queued gesture, then waits until readyAt_, then builds a new Menu
 * and calls decide(). The switch, shop, merge, improve and sell methods return true once they have
 * taken the decision, which ends it, so a decision queues one gesture at most. click(), drag() and
 * sell() fill gesture_ and change no cell themselves; a later decision reads the outcome from the
 * cells. playMenuWith() hooks all this into an AutoplayPlayer.
 */
#include "autoplay/autoplay_menu_player.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "autoplay/autoplay_player.h"
#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "menu/cell_data.h"
#include "menu/grid_manager.h"
#include "menu/main_menu_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_clicks.h"
#include "rig/shooting_mechanic.h"

struct AutoplayMenuPlayer::Menu {
  engine::World& world;
  engine::ScriptedInput& input;
  MainMenuUi& ui;
  GridManager& grid;
  std::vector<CellData*> cells;  // the grid cells, in filling order
  CellData* damageFireRate = nullptr;
  CellData* range = nullptr;
};

namespace {

// Whether a box of this level, or one merged from it, can still raise a gun:
// some gun takes it and holds less than its top on one of its two cells.
bool servesAGun(int box) {
  for (int gun = 1; gun <= GunLadder::kGuns; ++gun) {
    const int top = GunLadder::boxesOf(gun).top;
    if (box < 1 || box > top) continue;
    // Damage/fire-rate is stored as a level and is turned into a box first; range is compared with
    // top as stored. With a top of 5, a damage box of 5 and a range of 3, box 2 still counts.
    const int held = GunLadder::boxOfLevel(gun, PlayerPrefManager::getGunDamageFireRate(gun));
    if (held < top || PlayerPrefManager::getGunRange(gun) < top) return true;
  }
  return false;
}

CellData* emptyCell(const std::vector<CellData*>& cells) {
  for (CellData* cell : cells)
    if (cell->boxLevel == 0) return cell;
  return nullptr;
}

CellData* cellWith(const std::vector<CellData*>& cells, int level, const CellData* besides = nullptr) {
  for (CellData* cell : cells)
    if (cell->boxLevel == level && cell != besides) return cell;
  return nullptr;
}

// The highest box from `lowest` to `highest`, the first of its level; null with none.
CellData* bestBox(const std::vector<CellData*>& cells, int lowest, int highest) {
  // Raising `lowest` to 1 keeps empty cells out even when a cell's minValue is 0.
  CellData* best = nullptr;
  for (CellData* cell : cells)
    if (cell->boxLevel >= std::max(lowest, 1) && cell->boxLevel <= highest &&
        (!best || cell->boxLevel > best->boxLevel))
      best = cell;
  return best;
}

// An empty cell fails even with a minValue of 0. With limits of 3 to 6 a box of 2 fails too, so
// improveUpgrade does not compare it with the candidate and simply takes it out.
bool holdsOwnLevel(const CellData& upgrade) {
  return upgrade.boxLevel >= 1 && upgrade.boxLevel >= upgrade.minValue && upgrade.boxLevel <= upgrade.maxValue;
}

// The row gun `gun` would shoot with: from its own stored level, or from the best grid box it takes.
int reachableRow(int gun, const std::vector<CellData*>& boxes) {
  // A box's level serves directly as a row: from a stored row of 4, a box of 6 the gun takes gives
  // 6, while a box of 7 it does not take changes nothing.
  int row = GunLadder::rowOf(gun, PlayerPrefManager::getGunDamageFireRate(gun));
  for (const CellData* cell : boxes)
    if (GunLadder::levelOfBox(gun, cell->boxLevel) >= 1) row = std::max(row, cell->boxLevel);
  return row;
}

}  // namespace

void AutoplayMenuPlayer::play(engine::World& world, engine::ScriptedInput& input) {
  MainMenuUi* ui = MainMenuUi::instance.get();
  GridManager* grid = GridManager::instance.get();
  if (!ui || !grid) return;
  const double now = world.clock().time;
  if (ui != visit_.get()) {
    visit_ = ui;
    // Steps left over were aimed at the former menu's pixels.
    gesture_.clear();
    // The settle rule below cannot shorten this look: arriving at 10.0 sets 11.0, and the larger
    // of that and 10.4 stays.
    readyAt_ = now + kLookSeconds;
    moves_ = 0;
    adTaken_ = false;
    playPressed_ = false;
  }
  // Frames the player did not see (an ad on screen) may still pay out: settle again.
  if (now - lastSeen_ > kGapSeconds) readyAt_ = std::max(readyAt_, now + kSettleSeconds);
  lastSeen_ = now;
  if (!gesture_.empty()) {
    // One step a frame, so a click spans two frames and a drag three. The settling time starts at
    // the last step.
    const Step step = gesture_.front();
    gesture_.pop_front();
    input.setPointer(step.pixel);
    input.setMouseButton(step.held);
    if (gesture_.empty()) readyAt_ = now + kSettleSeconds;
    return;
  }
  // Tested after the queue because playPressed_ is set before the PLAY click has been sent; tested
  // earlier, it would hold that click back.
  if (playPressed_ || now < readyAt_) return;
  Menu menu{world, input, *ui, *grid, {}, nullptr, nullptr};
  for (const engine::Ref<CellData>& cell : grid->cells)
    if (cell) menu.cells.push_back(cell.get());
  std::vector<CellData*> all;
  grid->gameObject().getComponentsInChildren(all, true);
  // The upgrade cells are told apart by myIndex. Either pointer stays null when its cell is not
  // found, which decide() checks for.
  for (CellData* cell : all) {
    if (cell->myIndex == CellData::kDamageFireRateIndex) menu.damageFireRate = cell;
    if (cell->myIndex == CellData::kRangeIndex) menu.range = cell;
  }
  decide(menu);
}

void AutoplayMenuPlayer::decide(Menu& menu) {
  // Every decision counts, even one that queues nothing, so a missing control cannot hold the menu
  // up for good: after 200 the next decision goes straight to PLAY.
  if (moves_++ < kMovesAtMost) {
    if (switchGun(menu) || useShop(menu)) return;
    if (menu.damageFireRate && mergeOntoUpgrade(menu, *menu.damageFireRate)) return;
    if (menu.range && mergeOntoUpgrade(menu, *menu.range)) return;
    if (mergeOnGrid(menu)) return;
    if (menu.damageFireRate && improveUpgrade(menu, *menu.damageFireRate, INT_MAX)) return;
    // The range cell gets only boxes the damage/fire-rate cell has no use for.
    const int rangeCeiling =
        menu.damageFireRate && holdsOwnLevel(*menu.damageFireRate) ? menu.damageFireRate->boxLevel : 0;
    // A ceiling of 0 matches no box, so range waits until the damage/fire-rate cell holds a box
    // within its own limits.
    if (menu.range && improveUpgrade(menu, *menu.range, rangeCeiling)) return;
    if (sellStuckBox(menu)) return;
  }
  playPressed_ = true;
  click(menu, menu.world.find("PlayButton"));
}

// A switch takes several decisions, and the panel's position tells which is next: open it, press
// the gun's button, then close it once the wanted gun is the current one.
bool AutoplayMenuPlayer::switchGun(Menu& menu) {
  const int current = PlayerPrefManager::getCurrentGun();
  const int row = reachableRow(current, menu.cells);
  // Bounded by the number of buttons so that `wanted` - 1 below is a valid index.
  const int unlocked = std::min(PlayerPrefManager::getLastNewGun(), static_cast<int>(menu.ui.gunButtons.size()));
  int wanted = current;
  for (int gun = 1; gun <= unlocked; ++gun) {  // from 1: a stored gun far outside them counts no further
    if (gun <= current) continue;
    // The last gun to qualify wins, and a tie is enough: with the current gun 2 at row 5, gun 3 at
    // 5 and gun 4 at 4, gun 3 is wanted.
    if (reachableRow(gun, menu.cells) >= row) wanted = gun;
  }
  engine::GameObject* panel = menu.ui.gunPanel.get();
  const bool open = panel && std::abs(panel->localPosition().y) < 1.0f;
  if (wanted == current) {
    if (!open) return false;
    click(menu, panel->findChild("CloseButton"));
    return true;
  }
  if (!open) {
    click(menu, menu.world.find("GunsButton"));
    return true;
  }
  const engine::Ref<engine::Button>& button = menu.ui.gunButtons[static_cast<std::size_t>(wanted) - 1];
  click(menu, button ? &button->gameObject() : nullptr);
  return true;
}

bool AutoplayMenuPlayer::useShop(Menu& menu) {
  const int onSale = menu.ui.shopLevel();
  if (!emptyCell(menu.cells) || !servesAGun(onSale)) return false;  // past the ladder's top nothing is worth a box
  const engine::GameObject* control = nullptr;
  // What may be spent here: 25 diamonds leave 15. The result can be negative.
  const int diamonds = PlayerPrefManager::getDiamond() - kClaimReserve;
  if (PlayerPrefManager::getGift() > 0) {
    control = menu.ui.giftCount.get();
  } else if (PlayerPrefManager::getCash() >= menu.ui.price()) {
    control = menu.world.find("BuyButton");
  } else if (diamonds >= MainMenuUi::kDiamondTierUpPrice && servesAGun(onSale + 1)) {
    control = menu.world.find("DiamondTierUpButton");
  } else if (diamonds >= MainMenuUi::kDiamondBoxPrice) {
    control = menu.world.find("DiamondBoxButton");
  } else if (!adTaken_) {
    // Set when the ad is chosen, not when it pays, so a failed attempt also uses up the visit's
    // one try.
    adTaken_ = true;  // one ad box a visit
    control = menu.world.find("AdBoxButton");
  }
  if (!control) return false;
  click(menu, control);
  return true;
}

bool AutoplayMenuPlayer::sellStuckBox(Menu& menu) {
  const int onSale = menu.ui.shopLevel();
  for (CellData* cell : menu.cells) {
    const int level = cell->boxLevel;
    const bool stuck = level < onSale && !cellWith(menu.cells, level, cell);
    // Empty cells are passed over first, as level 0 can look stuck. With level 4 on sale, a lone 2
    // is sold, while a lone 4 stays as long as it serves a gun.
    if (level < 1 || (!stuck && servesAGun(level))) continue;
    sell(menu, *cell);
    return true;
  }
  return false;
}

bool AutoplayMenuPlayer::mergeOntoUpgrade(Menu& menu, const CellData& upgrade) {
  const int level = upgrade.boxLevel;
  // The merged box is one level higher and must fit both the cell and the sprites: with 10
  // sprites, level 9 is the last that merges, as in mergeOnGrid.
  const bool canGrow = holdsOwnLevel(upgrade) && level + 1 <= upgrade.maxValue &&
                       static_cast<std::size_t>(level) < menu.grid.sprites.size();
  CellData* same = canGrow ? cellWith(menu.cells, level) : nullptr;
  if (!same) return false;
  drag(menu, *same, upgrade);
  return true;
}

bool AutoplayMenuPlayer::mergeOnGrid(Menu& menu) {
  // Starts at 1 so that two empty cells do not count as a pair.
  for (std::size_t level = 1; level < menu.grid.sprites.size(); ++level) {
    CellData* first = cellWith(menu.cells, static_cast<int>(level));
    CellData* second = first ? cellWith(menu.cells, static_cast<int>(level), first) : nullptr;
    if (!second) continue;
    drag(menu, *second, *first);
    return true;
  }
  return false;
}

bool AutoplayMenuPlayer::improveUpgrade(Menu& menu, const CellData& upgrade, int ceiling) {
  CellData* best = bestBox(menu.cells, upgrade.minValue, std::min(upgrade.maxValue, ceiling));
  if (!best) return false;
  if (upgrade.boxLevel == 0) {
    drag(menu, *best, upgrade);
    return true;
  }
  if (holdsOwnLevel(upgrade) && best->boxLevel <= upgrade.boxLevel) return false;
  // An occupied upgrade cell is emptied first. Holding 3 with a 5 on the grid, the 3 goes to a
  // free cell, and a later decision finds the upgrade cell at 0 and drops the 5 on it.
  CellData* empty = emptyCell(menu.cells);
  if (!empty) return false;
  drag(menu, upgrade, *empty);  // the better box goes in at the next decision
  return true;
}

void AutoplayMenuPlayer::click(Menu& menu, const engine::GameObject* control) {
  // With nothing queued there is no settling time either, so the next frame decides again.
  if (!control) return;
  const engine::Vec2 window(static_cast<float>(menu.input.screenWidth()),
                            static_cast<float>(menu.input.screenHeight()));
  const engine::Vec2 pixel = engine::widgetCentre(*control, window);
  gesture_.push_back({pixel, true});
  gesture_.push_back({pixel, false});
}

void AutoplayMenuPlayer::drag(Menu& menu, const CellData& from, const CellData& to) {
  const engine::Camera* camera = engine::Camera::main(menu.world);
  if (!camera) return;
  const auto pixelOf = [camera](const CellData& cell) {
    const engine::Vec3 screen = camera->worldToScreenPoint(cell.gameObject().position());
    return engine::Vec2(screen.x, screen.y);
  };
  // Press on the source, move with the button held, release on the target. Both pixels are worked
  // out now, before the first step is sent.
  gesture_.push_back({pixelOf(from), true});
  gesture_.push_back({pixelOf(to), true});
  gesture_.push_back({pixelOf(to), false});
}

void AutoplayMenuPlayer::sell(Menu& menu, const CellData& from) {
  const engine::Camera* camera = engine::Camera::main(menu.world);
  const engine::GameObject* shop = menu.ui.buyButton ? &menu.ui.buyButton->gameObject() : nullptr;
  // Both ends are checked before anything is queued, so no press is left without its release.
  if (!camera || !shop) return;
  const engine::Vec3 screen = camera->worldToScreenPoint(from.gameObject().position());
  const engine::Vec2 window(static_cast<float>(menu.input.screenWidth()),
                            static_cast<float>(menu.input.screenHeight()));
  // The box is placed through the camera, but the shop is a widget and is located in window
  // pixels.
  const engine::Vec2 onShop = engine::widgetCentre(*shop, window);
  gesture_.push_back({engine::Vec2(screen.x, screen.y), true});
  gesture_.push_back({onShop, true});
  gesture_.push_back({onShop, false});
}

void playMenuWith(AutoplayPlayer& player) {
  // The lambda shares ownership, so the visit's state lasts from frame to frame and as long as the
  // stored function. std::function needs a copyable callable, which rules out a unique_ptr
  // capture.
  auto menu = std::make_shared<AutoplayMenuPlayer>();
  player.playMenu = [menu](engine::World& world, engine::ScriptedInput& input) { menu->play(world, input); };
  player.gunsCarried = [] {
    const ShootingMechanic* guns = ShootingMechanic::instance.get();
    return guns ? guns->shownGunSet() : 0;
  };
}
