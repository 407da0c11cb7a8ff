/*
 * Checks level layouts against the design rules and collects each breach as a layout, a rule and a
 * detail, without stopping at the first. LayoutRules judges one layout from its placed objects and
 * its trial run, while SetRules compares the layouts with one another. Both append to a list owned
 * by the caller. The measurements in shapeOf serve the checks and the report line alike, so the
 * two agree on length and empty stretches.
 */
#include "scenes/level_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

#include "scenes/prefabs/level_kinds.h"

namespace {

// The rule texts in LayoutRules::check spell out 25 and 15, so a change to this value or the next
// needs the text changed too.
constexpr std::size_t kLeastObjects = 25;
constexpr float kLongestEmpty = 15.0f;
constexpr float kPairRow = 1.0f;    // gates this close in z stand side by side
constexpr float kPairApart = 3.5f;  // a gate's width, 2.8, and the rig's, 0.7
constexpr double kHardest = 1.0;
constexpr double kGentlest = 0.6;
// Compared with an index that starts at 0, so the first two layouts are exempt and the third is
// the first to need a red gate.
constexpr std::size_t kFirstWithRedGate = 2;

// These names must match the Gate_Type and Bonus_Type texts in the layouts exactly, since they are
// compared as strings.
const char* const kStatTypes[] = {"Damage", "FireRate", "Range"};
const char* const kBonusTypes[] = {"Cash", "GiftBox", "Penetration", "Split", "Fire"};

// A kind not listed here counts as something to steer for, so a new decorative kind must be added
// or it will hide empty stretches.
bool steersFor(std::string_view kind) {
  return kind != "Tree" && kind != "SidePath" && kind != "TowerCamera" && kind != "ChangePlayerSpeed";
}

bool isFinish(std::string_view kind) { return kind == "FinishPoint" || kind == "FinalTrigger"; }

std::string number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The nearest finish object wins, and the track end is the fallback: with a last point at 120, a
// FinalTrigger at 118 and a FinishPoint at 115, the result is 115.
float finishZ(const LevelLayout& layout) {
  float z = layout.lastPoint.z;
  for (const PlacedObject& o : layout.objects)
    if (isFinish(o.kind)) z = std::min(z, o.position.z);
  return z;
}

// Where the rig has something to steer for: objects, and spawners at their markers.
std::vector<float> steeringPoints(const LevelLayout& layout) {
  std::vector<float> points;
  for (const PlacedObject& o : layout.objects) {
    if (!steersFor(o.kind)) continue;
    // Markers are relative to their spawner: one at z 40 with markers at 0 and 6 gives the points
    // 40 and 46, and none for the spawner itself.
    if (!o.values.has("markers")) {
      points.push_back(o.position.z);
      continue;
    }
    for (const engine::ContentNode& marker : o.values.field("markers").items())
      points.push_back(o.position.z + marker.vec3().z);
  }
  // shapeOf walks these points once from the spawn onwards, so it needs them in rising order.
  std::sort(points.begin(), points.end());
  return points;
}

// Points into the layout's object list, so it is valid only while that layout stays alive and
// unchanged.
struct PlacedGate {
  const PlacedObject* object;
  float x, z;
  bool spawned;  // its kind and count are drawn when the level starts
};

std::vector<PlacedGate> gatesOf(const LevelLayout& layout) {
  std::vector<PlacedGate> gates;
  for (const PlacedObject& o : layout.objects) {
    if (o.kind == "Gate" || o.kind == "BonusGate" || o.kind == "AddGunGate")
      gates.push_back({&o, o.position.x, o.position.z, false});
    // Each marker becomes a gate of its own, and gates from one spawner share the same object
    // pointer.
    if (o.kind == "GateSpawner" || o.kind == "BulletGateSpawner")
      for (const engine::ContentNode& marker : o.values.field("markers").items()) {
        const engine::Vec3 at = o.position + marker.vec3();
        gates.push_back({&o, at.x, at.z, true});
      }
  }
  return gates;
}

// Holds references to the layout, the run and the output list, so it is meant to be used at once,
// as checkLayouts does, and not stored.
class LayoutRules {
 public:
  // The name is the part after the last slash: "levels/a.json" becomes "a.json". With no slash the
  // search gives npos, and adding 1 wraps to 0, which keeps the whole text.
  LayoutRules(const LevelLayout& layout, std::size_t index, const LayoutRun& run, std::vector<RuleBreak>& out)
      : layout_(layout),
        index_(index),
        run_(run),
        out_(out),
        name_(layout.file.substr(layout.file.find_last_of('/') + 1)) {}

  void check() {
    const LayoutShape shape = shapeOf(layout_);
    if (layout_.objects.size() < kLeastObjects)
      broke("at least 25 objects", "it has " + std::to_string(layout_.objects.size()));
    if (shape.longestEmpty >= kLongestEmpty)
      broke("no stretch of 15 units with nothing to steer for", "one is " + number(shape.longestEmpty, 1) + " long");
    checkPairs();
    checkRedGate();
    checkGunTables();
    checkRun();
  }

 private:
  void broke(const std::string& rule, const std::string& detail) { out_.push_back({name_, rule, detail}); }

  // Looks at each two gates once, and a row of three gives three comparisons. Gates at x -1.6 and
  // 1.6 are 3.2 apart and break the spacing rule; at -1.8 and 1.8 they are 3.6 apart and go on to
  // the choice check. Spawned gates stop at the spacing, as their kind and count are not known
  // yet.
  void checkPairs() {
    const std::vector<PlacedGate> gates = gatesOf(layout_);
    for (std::size_t a = 0; a < gates.size(); ++a)
      for (std::size_t b = a + 1; b < gates.size(); ++b) {
        if (std::abs(gates[a].z - gates[b].z) > kPairRow) continue;
        const std::string at = "z " + number(gates[a].z, 1);
        if (std::abs(gates[a].x - gates[b].x) < kPairApart)
          broke("a pair of gates leaves room for one",
                "the gates at " + at + " stand " + number(std::abs(gates[a].x - gates[b].x), 2) + " apart");
        else if (!gates[a].spawned && !gates[b].spawned)
          checkChoice(*gates[a].object, *gates[b].object, at);
      }
  }

  // A pair must differ in type or count, and past the gentle layouts one of the two must be
  // negative. Damage 5 beside Range 3 fails there, while Damage 5 beside Range -3 passes. Two
  // identical negative gates are reported as the same, not as lacking a trap.
  void checkChoice(const PlacedObject& a, const PlacedObject& b, const std::string& at) {
    if (a.kind != "Gate" || b.kind != "Gate") return;  // a bonus against a stat gate is a choice of kind
    const float countA = a.values.number("Total_Count"), countB = b.values.number("Total_Count");
    if (a.values.text("Gate_Type") == b.values.text("Gate_Type") && countA == countB)
      broke("a pair of gates is a choice", "the gates at " + at + " are the same");
    else if (index_ >= kGentleLayouts && std::min(countA, countB) >= 0.0f)
      broke("a pair of gates is a choice", "neither gate at " + at + " is a trap");
  }

  void checkRedGate() {
    if (index_ < kFirstWithRedGate) return;
    const std::vector<PlacedGate> gates = gatesOf(layout_);
    // The loop must bind by reference, because the test below tells a gate from its neighbours by
    // address; a copy would count as its own neighbour.
    for (const PlacedGate& gate : gates) {
      if (gate.spawned || gate.object->kind != "Gate" || gate.object->values.number("Total_Count") >= 0.0f) continue;
      // Any gate within the row spoils it, including bonus, add-gun and spawned ones, since the
      // rig could then choose instead of shooting.
      const bool alone = std::none_of(gates.begin(), gates.end(), [&](const PlacedGate& other) {
        return &other != &gate && std::abs(other.z - gate.z) <= kPairRow;
      });
      if (alone) return;
    }
    broke("a red gate to shoot up", "no red gate stands alone");
  }

  // Walks the objects along the track, and each gun table uses up the add-gun gates before it.
  // With a gate at 20 and tables at 40 and 70, the table at 70 is reported, with the stretch
  // starting at 40.
  void checkGunTables() {
    float from = layout_.spawnPosition.z;
    std::vector<const PlacedObject*> sorted;
    for (const PlacedObject& o : layout_.objects) sorted.push_back(&o);
    // Objects at the same z keep their order from the file, so a gate level with a table counts
    // for it only when listed first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PlacedObject* a, const PlacedObject* b) { return a->position.z < b->position.z; });
    bool addGun = false;
    for (const PlacedObject* o : sorted) {
      if (o->kind == "AddGunGate" || o->kind == "BulletGateSpawner") addGun = true;
      if (o->kind != "GunTable") continue;
      if (!addGun)
        broke("an add-gun gate before each gun table",
              "none between z " + number(from, 1) + " and the table at z " + number(o->position.z, 1));
      from = o->position.z;
      addGun = false;
    }
  }

  void checkRun() {
    if (!run_.completed) {
      broke("the autoplay player completes it", "the seeded run did not reach the finish");
      // The figure of an unfinished run says little about the layout, so the limits below are
      // skipped.
      return;
    }
    if (run_.figure() > kHardest)
      broke("the targets ask for no more than the rig fires", "difficulty figure " + number(run_.figure(), 2));
    // Both limits can be reported for one early layout: a figure of 1.2 breaks the two rules, 0.7
    // only this one.
    if (index_ < kGentleLayouts && run_.figure() > kGentlest)
      broke("a gentle start", "difficulty figure " + number(run_.figure(), 2) + " is above " + number(kGentlest, 1));
  }

  const LevelLayout& layout_;
  std::size_t index_;
  const LayoutRun& run_;
  std::vector<RuleBreak>& out_;
  std::string name_;
};

class SetRules {
 public:
  SetRules(const std::vector<LevelLayout>& layouts, const std::vector<LayoutRun>& runs, std::vector<RuleBreak>& out)
      : layouts_(layouts), runs_(runs), out_(out) {}

  // Sets gather what the layouts use as a whole, so one layout placing a kind is enough for it to
  // count as used.
  void check() {
    std::set<std::string> kinds, statTypes, bonusTypes;
    for (const LevelLayout& layout : layouts_)
      for (const PlacedObject& o : layout.objects) {
        kinds.insert(o.kind);
        if (o.kind == "Gate") statTypes.insert(o.values.text("Gate_Type"));
        if (o.kind == "BonusGate") bonusTypes.insert(o.values.text("Bonus_Type"));
      }
    missing("every kind used", levelKinds(), kinds);
    missing("every stat gate type used", std::vector<std::string>(std::begin(kStatTypes), std::end(kStatTypes)),
            statTypes);
    missing("every bonus gate type used", std::vector<std::string>(std::begin(kBonusTypes), std::end(kBonusTypes)),
            bonusTypes);
    checkRewards();
    checkCurve();
  }

 private:
  void broke(const std::string& rule, const std::string& detail) { out_.push_back({"the layouts", rule, detail}); }

  // Names the absent entries in a single breach, in the order of the wanted list, so a rule adds
  // at most one line.
  void missing(const std::string& rule, const std::vector<std::string>& wanted, const std::set<std::string>& used) {
    std::string absent;
    for (const std::string& name : wanted)
      if (!used.contains(name)) absent += (absent.empty() ? "" : ", ") + name;
    if (!absent.empty()) broke(rule, "none places " + absent);
  }

  // Cash must rise strictly, while diamonds and gifts may stay level. Going from 100 cash to 100
  // is a breach even if the other two grow.
  void checkRewards() {
    for (std::size_t i = 1; i < layouts_.size(); ++i) {
      const LevelLayout &before = layouts_[i - 1], &now = layouts_[i];
      if (now.currentLevelCashReward <= before.currentLevelCashReward ||
          now.currentLevelDiamondReward < before.currentLevelDiamondReward ||
          now.currentLevelGiftReward < before.currentLevelGiftReward)
        broke("rewards grow with the layout", "layout " + std::to_string(i + 1) + " pays less than the one before");
    }
  }

  // Averages the half-open range from..to, which must hold at least one run and end within runs_,
  // as the division has no guard of its own.
  double averageFigure(std::size_t from, std::size_t to) const {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += runs_[i].figure();
    return sum / static_cast<double>(to - from);
  }

  void checkCurve() {
    // Taking the smaller of the two sizes keeps this unsigned subtraction from wrapping when there
    // are fewer layouts than gentle ones.
    const std::size_t rest = layouts_.size() - std::min(layouts_.size(), kGentleLayouts);
    // With fewer than three left, one of the thirds would be empty and averageFigure would divide
    // by zero.
    if (rest < 3) return;
    const double gentle = averageFigure(0, kGentleLayouts);
    double before = 0.0;
    for (std::size_t third = 0; third < 3; ++third) {
      // Multiplying before dividing spreads the remainder and leaves no gaps: 10 layouts split at
      // 0, 3, 6 and 10, so the thirds hold 3, 3 and 4.
      const std::size_t from = kGentleLayouts + rest * third / 3, to = kGentleLayouts + rest * (third + 1) / 3;
      const double figure = averageFigure(from, to);
      if (figure <= gentle || figure <= before)
        broke("a rising curve", "layouts " + std::to_string(from + 1) + " to " + std::to_string(to) +
                                    " average a figure of " + number(figure, 2) + ", the gentle start " +
                                    number(gentle, 2) + (third ? ", the third before " + number(before, 2) : ""));
      // Updated after a breach as well, so each third is measured against its direct predecessor.
      before = figure;
    }
  }

  const std::vector<LevelLayout>& layouts_;
  const std::vector<LayoutRun>& runs_;
  std::vector<RuleBreak>& out_;
};

}  // namespace

LayoutShape shapeOf(const LevelLayout& layout) {
  LayoutShape shape;
  const float finish = finishZ(layout);
  shape.length = finish - layout.spawnPosition.z;
  shape.objects = static_cast<int>(layout.objects.size());
  float last = layout.spawnPosition.z;
  for (const float z : steeringPoints(layout)) {
    // Points past the finish are cut back to it. From a spawn at 0 with points at 10 and 30 and a
    // finish at 42, the gaps are 10, 20 and 12, so 20 is kept.
    shape.longestEmpty = std::max(shape.longestEmpty, std::min(z, finish) - last);
    // A point behind the spawn must not move the start of the next gap backwards.
    last = std::max(last, z);
  }
  shape.longestEmpty = std::max(shape.longestEmpty, finish - last);
  std::set<std::string> kinds;
  for (const PlacedObject& o : layout.objects) kinds.insert(o.kind);
  shape.kinds.assign(kinds.begin(), kinds.end());
  return shape;
}

// runs must hold an entry for each layout, in the same order, because the two are paired by index.
// The breaches of single layouts come first, those of the set last.
std::vector<RuleBreak> checkLayouts(const std::vector<LevelLayout>& layouts, const std::vector<LayoutRun>& runs) {
  std::vector<RuleBreak> breaks;
  for (std::size_t i = 0; i < layouts.size(); ++i) LayoutRules(layouts[i], i, runs[i], breaks).check();
  SetRules(layouts, runs, breaks).check();
  return breaks;
}

// The index still matters for a single layout, as it decides whether the gentle limits and the
// red-gate rule apply.
std::vector<RuleBreak> checkLayout(const LevelLayout& layout, std::size_t index, const LayoutRun& run) {
  std::vector<RuleBreak> breaks;
  LayoutRules(layout, index, run, breaks).check();
  return breaks;
}

std::string reportLine(const LevelLayout& layout, const LayoutRun& run) {
  const LayoutShape shape = shapeOf(layout);
  std::string line = layout.file.substr(layout.file.find_last_of('/') + 1) + "  length " + number(shape.length, 0) +
                     "  objects " + std::to_string(shape.objects) + "  longest-empty " + number(shape.longestEmpty, 1) +
                     "  seconds " + number(run.seconds, 1) + "  figure " + number(run.figure(), 2) + " (asks " +
                     number(run.damageAsked, 0) + " of " + number(run.damageFired, 0) + ")  kinds";
  // The kinds come out of a set, so they are listed once each in sorted order, whatever their
  // order on the track.
  for (const std::string& kind : shape.kinds) line += " " + kind;
  return line;
}

std::string describe(const RuleBreak& broken) { return broken.layout + ": " + broken.rule + ": " + broken.detail; }
