#pragma once
// The design rules of the gameplay layouts, beyond what the loader checks, and
// the figures of the level report (`trackfire --check-levels`).
//
// Rules of every layout, by the name a break reports:
//   "at least 25 objects"
//   "no stretch of 15 units with nothing to steer for"   from the spawn point to the finish;
//        trees, side paths, tower cameras and speed zones do not count, a spawner's
//        markers count where its gates will stand
//   "a pair of gates leaves room for one"   gates side by side (z within 1) stand 3.5 apart:
//        the rig (0.7 wide) between two gates 2.8 wide touches neither, and on one side
//        only that one
//   "a pair of gates is a choice"   the two gates of a pair differ; past the gentle start
//        one of each pair of stat gates is a trap (red)
//   "a red gate to shoot up"   from the third layout on, a red gate standing alone
//   "an add-gun gate before each gun table"   between the last table (or the spawn) and it
//   "the autoplay player completes it"   in the seeded run
//   "the targets ask for no more than the rig fires"   difficulty figure at most 1
//   "a gentle start"   the first five layouts: difficulty figure at most 0.6
// Rules of the set:
//   "every kind used", "every stat gate type used", "every bonus gate type used"
//   "rewards grow with the layout"   cash strictly, diamonds and gifts never fall
//   "a rising curve"   past the gentle start, each third of the layouts asks, on average,
//        a higher figure than the third before it, and every one of them more than the
//        gentle start's average
//
// The difficulty figure of a layout is the damage its targets ask for (walls, gift
// boxes, TNT and towers, as they stand when the run starts) against the damage the
// autoplay player's rig fires from the start to the finish in a seeded run.

#include <string>
#include <vector>

#include "scenes/prefabs/level_layout.h"

inline constexpr std::size_t kGentleLayouts = 5;

// What a seeded run of the autoplay player on one layout measured.
struct LayoutRun {
  bool completed = false;
  double seconds = 0.0;      // game time from the start control to the finish
  double damageAsked = 0.0;  // the targets' counters when the run started
  double damageFired = 0.0;  // damage the rig fired on the way
  double figure() const { return damageFired > 0.0 ? damageAsked / damageFired : 0.0; }
};

// What the layout itself shows.
struct LayoutShape {
  float length = 0.0f;  // from the spawn point to the finish
  int objects = 0;
  float longestEmpty = 0.0f;       // the longest stretch with nothing to steer for
  std::vector<std::string> kinds;  // the kinds it places, sorted
};

struct RuleBreak {
  std::string layout;  // the layout's file name, or "the layouts" for a rule of the set
  std::string rule;    // as listed above
  std::string detail;  // what was found
};

LayoutShape shapeOf(const LevelLayout& layout);

// Every break of the rules above; `runs` has one entry per layout, in order.
std::vector<RuleBreak> checkLayouts(const std::vector<LevelLayout>& layouts, const std::vector<LayoutRun>& runs);
// The rules of one layout alone, as the layout at `index` in play order: a fresh
// layout past the bundled ones keeps them as the bundled ones do.
std::vector<RuleBreak> checkLayout(const LevelLayout& layout, std::size_t index, const LayoutRun& run);

// One line of the level report, e.g.
// "level07.json  length 211  objects 43  longest-empty 12.0  seconds 27.1  figure 0.58 (asks 1740 of 3010)  kinds Bambo
// Cash ..."
std::string reportLine(const LevelLayout& layout, const LayoutRun& run);
std::string describe(const RuleBreak& broken);  // "level07.json: at least 25 objects: it has 20"
