#pragma once
// How the autoplay player plays the main menu between levels: with one pointer,
// clicking controls and dragging boxes as a person would, one gesture at a time,
// each decided from what the menu shows once the last one has settled.
//
// In order, the first that applies:
//  1. a better gun unlocked: GUNS, that gun's button, CLOSE
//  2. an empty cell and a box on sale that can still raise a gun and, the first
//     that applies: a held gift, the gift button;
//     cash for the price, BUY; diamonds beyond kClaimReserve for a box one level
//     up, or else for the box on sale, that control; the free box for an ad, once a visit
//  3. a grid box of an upgrade cell's level: merged onto it (damage/fire-rate first)
//  4. two grid boxes of one level: the lowest such pair merged
//  5. an upgrade cell that could hold a better box: its box taken out to an empty
//     cell, or the best box it takes dropped on it (damage/fire-rate first, range
//     then gets the best box left)
//  6. a grid box below the level on sale with no other of its level, which can
//     never merge again, or one that can raise no gun any more (every gun that
//     takes it holds its top on both cells): dragged onto the shop and sold
//  7. PLAY
//
// Rules
//  - A later gun is better when the row it would shoot with, from its stored
//    level or the best grid box it takes, is at least the current gun's: a newly
//    unlocked gun always is, since it starts at the top of the gun before it.
//  - Nothing random: the same menu gets the same gestures.

#include <deque>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
class ScriptedInput;
class World;
}  // namespace engine
class AutoplayPlayer;
class CellData;
class GridManager;
class MainMenuUi;

class AutoplayMenuPlayer {
 public:
  static constexpr double kLookSeconds = 1.0;    // on arrival, before the first gesture
  static constexpr double kSettleSeconds = 0.4;  // after a gesture: panels move, ads start
  static constexpr double kGapSeconds = 0.1;     // frames unseen beyond this are a pause
  static constexpr int kMovesAtMost = 200;       // a visit's gestures before it just plays
  static constexpr int kClaimReserve = 10;       // diamonds kept for the reward bar's diamond claim

  // One frame in the main menu: the next step of a gesture, or the next decision.
  void play(engine::World& world, engine::ScriptedInput& input);

 private:
  struct Step {
    engine::Vec2 pixel;
    bool held;
  };
  struct Menu;  // what a decision reads

  void decide(Menu& menu);
  bool switchGun(Menu& menu);
  bool useShop(Menu& menu);
  bool mergeOntoUpgrade(Menu& menu, const CellData& upgrade);
  bool mergeOnGrid(Menu& menu);
  bool improveUpgrade(Menu& menu, const CellData& upgrade, int ceiling);  // boxes up to ceiling
  bool sellStuckBox(Menu& menu);
  void click(Menu& menu, const engine::GameObject* control);
  void drag(Menu& menu, const CellData& from, const CellData& to);
  void sell(Menu& menu, const CellData& from);  // dragged onto the shop

  engine::Ref<MainMenuUi> visit_;  // the menu being played; a new one is a new visit
  std::deque<Step> gesture_;
  double readyAt_ = 0.0;
  double lastSeen_ = 0.0;  // game time of the last frame played
  int moves_ = 0;
  bool adTaken_ = false;
  bool playPressed_ = false;
};

// The autoplay player plays the menu with a player of its own and reports the guns the rig carries.
void playMenuWith(AutoplayPlayer& player);
