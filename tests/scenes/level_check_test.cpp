/*
 * Checks the level rule checker from both sides: the bundled layouts with well-behaved runs must
 * yield no breaks, and a fixture spoiled in one way must yield a break naming the expected layout
 * and rule. The runs are made-up figures, so no level is played here. Small helpers edit layouts
 * in place, and a table pairs each edit with the break it should cause. The last test pins the
 * text of the report line.
 */
#include "scenes/level_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "scenes/game_content.h"

namespace {

// The bundled layouts with runs that keep every rule; each case breaks one rule.
struct Fixture {
  std::vector<LevelLayout> layouts = loadGameContent(TRACKFIRE_SOURCE_DIR "/data").levels;
  std::vector<LayoutRun> runs;

  // Makes one run per layout, matched by index. Damage asked climbs by 2 a layout against 100
  // fired, so the shares start at 0.30, 0.32, 0.34 and layout 20 stands at 0.68: rising, and below
  // 1.
  Fixture() {
    for (std::size_t i = 0; i < layouts.size(); ++i)
      runs.push_back({.completed = true,
                      .seconds = 25.0,
                      .damageAsked = 30.0 + 2.0 * static_cast<double>(i),
                      .damageFired = 100.0});
  }
  // Numbers count from 1, as in the file names: layout(3) is index 2, reported as level03.json.
  LevelLayout& layout(int number) { return layouts[static_cast<std::size_t>(number - 1)]; }
  LayoutRun& run(int number) { return runs[static_cast<std::size_t>(number - 1)]; }
};

// Edits a copy of the object's JSON and parses it again, keeping the original file name for the
// new node.
void setValue(PlacedObject& object, const std::string& field, const nlohmann::json& value) {
  nlohmann::json values = object.values.json();
  values[field] = value;
  object.values = engine::ContentNode::parse(values.dump(), object.values.file());
}

void removeIf(LevelLayout& layout, const std::function<bool(const PlacedObject&)>& gone) {
  layout.objects.erase(std::remove_if(layout.objects.begin(), layout.objects.end(), gone), layout.objects.end());
}

// The two stat gates of the first pair of a layout.
std::pair<PlacedObject*, PlacedObject*> firstStatPair(LevelLayout& layout) {
  // The z values must be equal exactly, and the x test makes the first of the pair the left gate.
  // The pointers go into layout.objects, so erasing objects afterwards would invalidate them.
  for (PlacedObject& a : layout.objects)
    for (PlacedObject& b : layout.objects)
      if (&a != &b && a.kind == "Gate" && b.kind == "Gate" && a.position.z == b.position.z &&
          a.position.x < b.position.x)
        return {&a, &b};
  return {nullptr, nullptr};
}

TEST(LevelCheck, TheBundledLayoutsKeepEveryRule) {
  Fixture f;
  for (const RuleBreak& broken : checkLayouts(f.layouts, f.runs)) ADD_FAILURE() << describe(broken);
}

TEST(LevelCheck, ABrokenRuleNamesTheLayoutAndTheRule) {
  struct Case {
    std::string layout, rule;
    std::function<void(Fixture&)> breakIt;
  };
  const std::vector<Case> cases = {
      {"level03.json", "at least 25 objects",
       [](Fixture& f) { f.layout(3).objects.erase(f.layout(3).objects.begin() + 20, f.layout(3).objects.end()); }},
      {"level08.json", "no stretch of 15 units with nothing to steer for",
       [](Fixture& f) {
         // With everything strictly between 50 and 68 gone, the gap is at least 18 units, over the
         // limit of 15.
         removeIf(f.layout(8), [](const PlacedObject& o) { return o.position.z > 50 && o.position.z < 68; });
       }},
      {"level10.json", "a pair of gates leaves room for one",
       [](Fixture& f) { firstStatPair(f.layout(10)).first->position.x = -1.2f; }},
      {"level12.json", "a pair of gates is a choice",
       [](Fixture& f) {
         // Both counts are positive, so neither gate is a trap.
         auto [a, b] = firstStatPair(f.layout(12));
         setValue(*a, "Total_Count", 2);
         setValue(*b, "Total_Count", 3);
       }},
      {"level02.json", "a pair of gates is a choice",
       [](Fixture& f) {
         // The same rule broken another way: two identical gates leave nothing to choose.
         auto [a, b] = firstStatPair(f.layout(2));
         for (PlacedObject* gate : {a, b}) {
           setValue(*gate, "Total_Count", 2);
           setValue(*gate, "Gate_Type", "Damage");
         }
       }},
      {"level06.json", "a red gate to shoot up",
       [](Fixture& f) {
         removeIf(f.layout(6), [](const PlacedObject& o) { return o.kind == "Gate" && o.position.x == 0.0f; });
       }},
      {"level04.json", "an add-gun gate before each gun table",
       [](Fixture& f) {
         removeIf(f.layout(4),
                  [](const PlacedObject& o) { return o.kind == "AddGunGate" || o.kind == "BulletGateSpawner"; });
       }},
      {"level09.json", "the autoplay player completes it", [](Fixture& f) { f.run(9).completed = false; }},
      {"level20.json", "the targets ask for no more than the rig fires",
       [](Fixture& f) { f.run(20).damageAsked = 120.0; }},
      {"level02.json", "a gentle start", [](Fixture& f) { f.run(2).damageAsked = 70.0; }},
      {"the layouts", "every kind used",
       [](Fixture& f) {
         // Rules about the whole set need the edit in every layout, since one remaining tower
         // would still count as used; the break is then reported under "the layouts".
         for (LevelLayout& layout : f.layouts)
           removeIf(layout, [](const PlacedObject& o) { return o.kind == "Tower"; });
       }},
      {"the layouts", "every stat gate type used",
       [](Fixture& f) {
         // Retyping the gates instead of removing them leaves the object counts as they were.
         for (LevelLayout& layout : f.layouts)
           for (PlacedObject& o : layout.objects)
             if (o.kind == "Gate" && o.values.text("Gate_Type") == "Range") setValue(o, "Gate_Type", "Damage");
       }},
      {"the layouts", "every bonus gate type used",
       [](Fixture& f) {
         for (LevelLayout& layout : f.layouts)
           for (PlacedObject& o : layout.objects)
             if (o.kind == "BonusGate" && o.values.text("Bonus_Type") == "Split") setValue(o, "Bonus_Type", "Fire");
       }},
      {"the layouts", "rewards grow with the layout",
       [](Fixture& f) { f.layout(11).currentLevelCashReward = f.layout(10).currentLevelCashReward; }},
      {"the layouts", "a rising curve",
       [](Fixture& f) {
         // Every share becomes 0.40, a flat line instead of a rise.
         for (LayoutRun& run : f.runs) run.damageAsked = 40.0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout + ": " + c.rule);
    // A new fixture for each case keeps one edit from leaking into the next.
    Fixture f;
    c.breakIt(f);
    const std::vector<RuleBreak> breaks = checkLayouts(f.layouts, f.runs);
    // Must hold before breaks[0] is read in the message below.
    ASSERT_FALSE(breaks.empty());
    // One edit may break several rules, so the expected one may stand anywhere in the list.
    const bool named = std::any_of(breaks.begin(), breaks.end(),
                                   [&](const RuleBreak& b) { return b.layout == c.layout && b.rule == c.rule; });
    EXPECT_TRUE(named) << describe(breaks[0]);
  }
}

TEST(LevelCheck, TheReportLineGivesTheLayoutsFigures) {
  LevelLayout layout;
  layout.file = "content/levels/level05.json";
  layout.spawnPosition = {0, 0, 2};
  layout.lastPoint = {0, 0, 60};
  for (float z : {10.0f, 20.0f, 41.0f})
    layout.objects.push_back({"Cash", {0, 0, z}, engine::ContentNode::parse("{}", "f")});
  // The tree at z 30 counts as an object but does not split the empty stretch from 20 to 41, which
  // stays 21.0.
  layout.objects.push_back({"Tree", {3, 0, 30}, engine::ContentNode::parse("{}", "f")});
  layout.objects.push_back({"FinishPoint", {0, 0, 55}, engine::ContentNode::parse("{}", "f")});
  const LayoutRun run{.completed = true, .seconds = 21.34, .damageAsked = 150.0, .damageFired = 600.0};
  // Length runs from the spawn at z 2 to the finish at 55, not to the last point at 60. The figure
  // is 150 / 600 = 0.25, and the three Cash objects give one entry among the sorted kinds.
  EXPECT_EQ(reportLine(layout, run),
            "level05.json  length 53  objects 5  longest-empty 21.0  seconds 21.3  figure 0.25 (asks 150 of 600)"
            "  kinds Cash FinishPoint Tree");
}

}  // namespace
