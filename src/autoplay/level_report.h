#pragma once
// What the autoplay player says about one level: a plain record and its JSON
// line on standard output, so balancing scripts can read a run line by line.

#include <cstdint>
#include <string>

struct LevelReport {
  int level = 0;            // the stored level number that was played
  int layout = 0;           // index of the layout it played
  std::string result;       // "complete", or "timeout" / "stuck" when the player gave up
  std::string claim;        // "ad", "diamonds" or "none"
  int multiplier = 0;       // the reward bar's multiplier paid out; 0 when nothing was claimed
  double seconds = 0.0;     // game time from the start control to the level-complete panel
  std::int64_t frames = 0;  // frames over the same span
  int cash = 0;             // stored balances after the reward
  int diamonds = 0;
  int gifts = 0;
  int gunLevel = 0;       // the stored gun level the level started with
  int guns = 0;           // guns the rig carried at the finish
  int gunsUnlocked = 0;   // the stored number of guns unlocked, after the reward
  int freeCells = 0;      // empty cells of the merge grid when the level started
  std::string signature;  // the layout's pieces in the order met (Level::signature)
};

std::string toJsonLine(const LevelReport& report);  // one JSON object, fields in the order above, no line break
