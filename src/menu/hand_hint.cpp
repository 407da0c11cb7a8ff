/*
 * Moves a hand picture along the drag the player should try next. Each frame update asks lesson
 * for a source and a target cell, restarts the stroke when that pair changes, and places the hand
 * between the two. The lesson is worked out afresh from the grid and the store, so moving a box
 * needs no call here.
 */
#include "menu/hand_hint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hubs/player_pref_manager.h"
#include "menu/cell_data.h"
#include "menu/grid_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace {

// Two grid boxes of the lowest level that has two: the second goes onto the first.
bool lowestPair(const std::vector<engine::Ref<CellData>>& cells, const CellData*& from, const CellData*& to) {
  from = to = nullptr;
  for (const engine::Ref<CellData>& a : cells)
    for (const engine::Ref<CellData>& b : cells) {
      if (!a || !b || a.get() == b.get() || a->boxLevel < 1 || a->boxLevel != b->boxLevel) continue;
      // Only a strictly lower level replaces a pair: for levels 5, 2, 5, 2 the hand goes from the
      // fourth cell to the second.
      if (to && a->boxLevel >= to->boxLevel) continue;
      to = a.get();
      from = b.get();
    }
  return from != nullptr;
}

const CellData* gunSlot(const GridManager& grid) {
  std::vector<CellData*> all;
  grid.gameObject().getComponentsInChildren(all, true);
  for (const CellData* cell : all)
    if (cell->myIndex == CellData::kDamageFireRateIndex) return cell;
  return nullptr;
}

}  // namespace

HandHint::Lesson HandHint::lesson() const {
  const GridManager* grid = GridManager::instance.get();
  if (!grid) return {};
  Lesson next;
  // A failed search leaves both pointers null, which the choice below relies on.
  if (PlayerPrefManager::getMergeTutorial() == 0 && lowestPair(grid->cells, next.from, next.to)) return next;
  const CellData* slot = gunSlot(*grid);
  if (PlayerPrefManager::getTutorial() != 0 || !slot || slot->boxLevel != 0) return {};
  // The highest level in range wins: a slot for 1 to 7 and boxes 3, 9 and 5 give 5. The lower
  // bound of at least 1 keeps empty cells out.
  for (const engine::Ref<CellData>& cell : grid->cells)
    if (cell && cell->boxLevel >= std::max(slot->minValue, 1) && cell->boxLevel <= slot->maxValue &&
        (!next.from || cell->boxLevel > next.from->boxLevel))
      next.from = cell.get();
  next.to = next.from ? slot : nullptr;
  return next;
}

void HandHint::update() {
  const GridManager* grid = GridManager::instance.get();
  const engine::Input* input = world().findService<engine::Input>();
  const bool dragging = grid && grid->selectedObject && input && input->mouseButton();
  const Lesson now = dragging ? Lesson{} : lesson();
  if (now.from != shown_.from || now.to != shown_.to) phase_ = 0.0f;
  shown_ = now;
  show(now.from && now.to);
  if (!now.from || !now.to || !hand) return;
  phase_ = std::fmod(phase_ + world().clock().deltaTime, kStrokeSeconds + kRestSeconds);
  // Stays at 1 from 1.0 s to 1.5 s, which is the rest at the target.
  const float t = std::min(phase_ / kStrokeSeconds, 1.0f);
  // Slow at both ends: t = 0.25 gives about 0.16, t = 0.5 gives 0.5.
  const float eased = t * t * (3.0f - 2.0f * t);
  engine::Vec3 at =
      now.from->gameObject().position() + (now.to->gameObject().position() - now.from->gameObject().position()) * eased;
  at.z = kAbove;
  hand->setPosition(at);
}

void HandHint::show(bool shown) {
  if (hand && hand->activeSelf() != shown) hand->setActive(shown);
}

void HandHint::visitRefs(engine::RefVisitor& visit) { visit(hand); }
