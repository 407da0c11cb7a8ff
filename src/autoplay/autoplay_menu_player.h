#pragma once
// How the autoplay player plays the main menu between levels: with one pointer,
// clicking controls and dragging boxes as a person would, one gesture at a time,
// each decided from what the menu shows once the last one has settled.
//
// In order, the first that applies:
//  1. a better gun unlocked: GUNS, that gun's button, CLOSE
//  2. a held gift and an empty cell: the gift button
//  3. cash for the price and an empty cell: the shop
//  4. the box offered for an ad and an empty cell: the shop, once a visit
//  5. a grid box of an upgrade cell's level: merged onto it (damage/fire-rate first)
//  6. two grid boxes of one level: the lowest such pair merged
//  7. an upgrade cell that could hold a better box: its box taken out to an empty
//     cell, or the best box it takes dropped on it (damage/fire-rate first, range
//     then gets the best box left)
//  8. PLAY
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
  void click(Menu& menu, const engine::GameObject* control);
  void drag(Menu& menu, const CellData& from, const CellData& to);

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
