#include "scenes/fresh_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenes/prefabs/layout_playability.h"

namespace {

constexpr double kSpawnZ = 2.0;
constexpr double kRunSpeed = 8.0;  // units per second, as the rig runs
constexpr double kPairX = 1.95;    // gates of a pair: the rig in the middle touches neither
constexpr double kSideX = 0.7;     // pickups and gift boxes on one side of the track
constexpr double kSceneryX = 2.9;  // trees beside the track, out of the rig's reach
constexpr double kFirstSection = 14.0;
constexpr double kFinishRoom = 16.0;  // from the last section to the finish
constexpr double kRunUp = 14.0;       // clear line of fire before the first add-gun gate
constexpr double kGunGateGap = 7.0;   // between add-gun gates
constexpr double kMostEmpty = 12.0;   // the longest stretch the fill at the end leaves
constexpr int kFireRateGates = 3;     // green fire-rate gates a level offers at most

// The generator of the draws: splitmix64, the same numbers from every compiler.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
  double between(double low, double high) { return low + (high - low) * unit(); }
  int upTo(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1)); }
  bool chance(double p) { return unit() < p; }
  int side() { return chance(0.5) ? 1 : -1; }

 private:
  std::uint64_t state_;
};

enum class Section { Pair, Bonus, Spawned, Red, Wall, Tnt, Gifts, Zombies, Bamboo, Cash };

// The sections of every fresh level, dealt in an order of its own. The same hand
// each time keeps what a level asks and gives (and so how many bullets fly at once)
// within the range the levels before it set; the order, the spacing and the
// extras (gun table, speed zone, ending) make it a level of its own.
struct Count {
  Section section;
  int times;
};
constexpr std::array kHand{Count{Section::Pair, 6},  Count{Section::Bonus, 2},   Count{Section::Spawned, 1},
                           Count{Section::Red, 2},   Count{Section::Wall, 3},    Count{Section::Tnt, 2},
                           Count{Section::Gifts, 2}, Count{Section::Zombies, 2}, Count{Section::Bamboo, 1},
                           Count{Section::Cash, 3}};

constexpr int timesInHand(Section s) {
  for (const Count& c : kHand)
    if (c.section == s) return c.times;
  return 0;
}

bool growsTheRig(Section s) { return s == Section::Pair || s == Section::Bonus || s == Section::Spawned; }

const char* const kStatTypes[] = {"Damage", "FireRate", "Range"};
const char* const kBonusTypes[] = {"Cash", "GiftBox", "Penetration", "Split", "Fire"};

// What the autoplay player is expected to carry at a point of the track.
struct Rig {
  double damage, rate;
  int guns = 1;
  double fire(double seconds) const { return damage * rate * guns * seconds; }
  void take(const std::string& kind, int count) {
    if (count <= 0) return;
    if (kind == "Damage") damage += count;
    if (kind == "FireRate") rate += count / 11.0;
  }
};

double rounded(double value) { return std::round(value * 100.0) / 100.0; }

class FreshTrack {
 public:
  FreshTrack(const FreshLevel& request, const GunStatsRow& start)
      : level_(request.level),
        // every level has its own draws, and the gun row changes none of them
        dice_(request.seed * 0x2545F4914F6CDD1Dull + static_cast<std::uint64_t>(request.level)),
        rig_{start.damage, start.fireRate},
        share_(shareAt(request.level, request.bundled)) {}

  nlohmann::json build() {
    const std::vector<Section> order = deal();
    const int ending = dice_.upTo(0, 9);  // 0-2 a tower, 3-8 a final trigger, 9 a finish point
    const bool tower = ending <= 2;
    const auto sections = static_cast<int>(order.size());
    const bool table = dice_.chance(0.45) && !splitFire();
    const int tableAfter = table ? dice_.upTo(sections / 4, sections / 2) : -1;
    const int zoneAt = dice_.chance(0.3) ? dice_.upTo(sections / 2, sections * 3 / 4) : -1;
    double z = kFirstSection;
    for (int i = 0; i < sections; ++i) {
      const Section next = order[static_cast<std::size_t>(i)];
      if (i == zoneAt) speedZone(z);
      place(next, z);
      if (dice_.chance(0.3)) put("Tree", dice_.side() * kSceneryX, z + 4.0);
      z += next == Section::Tnt ? 12.0 : dice_.between(8.5, 12.5);
      if (i == tableAfter) z = gunTable(z) + 8.0;
    }
    const double finishZ = std::round(lastZ_ + kFinishRoom + (tower ? 14.0 : 0.0));
    const double length = finishZ + 5.0;
    finish(finishZ, tower, ending == 9);
    if (dice_.chance(0.25)) put("SidePath", dice_.side() * 4.5, length / 2.0, {{"length", length}, {"value", 0.5}});
    const int index = std::min(level_ - 1, 29);  // cash and diamonds stay where the bundled ones end
    return {{"SpawnPosition", {0, 0, kSpawnZ}},
            {"LastPoint", {0, 0, length}},
            {"Current_Level_CashReward", 100 + 30 * index},
            {"Current_Level_DiamondReward", 2 + index / 3},
            {"Current_Level_GiftReward", 1},
            {"objects", objects_}};
  }

 private:
  // The last bundled layout asks 1.15 of what the rig fires since the target before;
  // fresh ones start a little below it and rise to 1.3 at kHardestLevel.
  static double shareAt(int level, int bundled) {
    const double span = std::max(1, kHardestLevel - bundled);
    const double h = std::clamp(static_cast<double>(level - bundled) / span, 0.0, 1.0);
    return 1.05 + 0.25 * h;
  }

  // Whether a bonus pair of this level offers split fire. A level that does has no gun
  // table: split fire from a bigger gun set fills the air with more bullets than any
  // level before it, and the bullet pool would grow again, level after level, with
  // each new record.
  bool splitFire() const {
    for (int k = 0; k < timesInHand(Section::Bonus); ++k)
      if (std::string_view(kBonusTypes[(bonusTurn_ + static_cast<std::size_t>(k)) % std::size(kBonusTypes)]) == "Split")
        return true;
    return false;
  }

  // The hand in a new order: a pair of gates first, never the same section twice in
  // a row, and something that grows the rig at least every fourth section.
  std::vector<Section> deal() {
    std::vector<Section> left;
    for (const Count& c : kHand) left.insert(left.end(), static_cast<std::size_t>(c.times), c.section);
    std::vector<Section> order{Section::Pair};
    left.erase(std::find(left.begin(), left.end(), Section::Pair));
    int sinceGrowth = 0;
    while (!left.empty()) {
      std::vector<std::size_t> allowed;
      for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != order.back() && (sinceGrowth < 3 || growsTheRig(left[i]))) allowed.push_back(i);
      if (allowed.empty())  // only what the rules refuse is left: deal it as it comes
        for (std::size_t i = 0; i < left.size(); ++i) allowed.push_back(i);
      const std::size_t pick = allowed[static_cast<std::size_t>(dice_.upTo(0, static_cast<int>(allowed.size()) - 1))];
      order.push_back(left[pick]);
      sinceGrowth = growsTheRig(left[pick]) ? 0 : sinceGrowth + 1;
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return order;
  }

  void place(Section s, double z) {
    switch (s) {
      case Section::Pair:
        return gatePair(z);
      case Section::Bonus:
        return bonusPair(z);
      case Section::Spawned:
        return spawnedPair(z);
      case Section::Red:
        return redGate(z);
      case Section::Wall:
        return put("Wall", 0, z, {{"Total_Count", need(z)}});
      case Section::Tnt:
        return tntWalls(z);
      case Section::Gifts:
        return gifts(z);
      case Section::Zombies:
        return zombies(z);
      case Section::Bamboo:
        lineZ_ = z;
        return put("Bambo", dice_.chance(0.5) ? -0.5 : 0.5, z);
      case Section::Cash:
        return cashRow(z);
    }
  }

  int need(double z) {
    const double seconds = std::max(z - lineZ_, 4.0) / kRunSpeed;
    lineZ_ = z;
    return std::max(3, static_cast<int>(std::lround(share_ * rig_.fire(seconds))));
  }

  void put(const char* kind, double x, double z, nlohmann::json values = nlohmann::json::object()) {
    nlohmann::json object = {{"kind", kind}, {"position", {rounded(x), 0, rounded(z)}}};
    object.update(values);
    objects_.push_back(object);
    const std::string name = kind;
    if (name == "Tree" || name == "SidePath" || name == "TowerCamera" || name == "ChangePlayerSpeed") return;
    lastZ_ = std::max(lastZ_, z);
    if (values.contains("markers"))
      for (const nlohmann::json& marker : values["markers"]) lastZ_ = std::max(lastZ_, z + marker[2].get<double>());
  }

  void gatePair(double z) {
    const std::string good = goodKind();
    const int goodCount = dice_.upTo(6, 8);
    const std::string trap = kStatTypes[dice_.upTo(0, 2)];
    const int trapCount = -dice_.upTo(1, 6);
    const int side = dice_.side();
    put("Gate", side * kPairX, z, {{"Gate_Type", good}, {"Total_Count", goodCount}, {"Multiplier", 1}});
    put("Gate", -side * kPairX, z, {{"Gate_Type", trap}, {"Total_Count", trapCount}, {"Multiplier", 1}});
    rig_.take(good, goodCount + 3);  // it is shot a few times on the way in
  }

  // Damage or fire rate; the fire rate at most kFireRateGates times a level, so that
  // no level fills the air with bullets beyond what the levels before it did.
  std::string goodKind() {
    const bool fireRate = dice_.chance(0.5) && fireRateGates_ < kFireRateGates;
    fireRateGates_ += fireRate;
    return fireRate ? "FireRate" : "Damage";
  }

  void spawnedPair(double z) {
    put("GateSpawner", 0, z, {{"Multiplier", 1}, {"markers", {{-kPairX, 0, 0}, {kPairX, 0, 0}}}});
    rig_.take("Damage", 2);
  }

  void bonusPair(double z) {
    const std::string bonus = kBonusTypes[bonusTurn_++ % std::size(kBonusTypes)];
    const int side = dice_.side();
    const int total = bonus == "Cash" ? 50 + 10 * std::min(level_ - 1, 29) : bonus == "GiftBox" ? 1 : 0;
    const int multiplier = bonus == "Cash" ? 10 : bonus == "GiftBox" ? 1 : 0;
    put("BonusGate", side * kPairX, z, {{"Bonus_Type", bonus}, {"Total_Count", total}, {"Multiplier", multiplier}});
    const std::string kind = goodKind();
    const int count = dice_.upTo(3, 5);
    put("Gate", -side * kPairX, z, {{"Gate_Type", kind}, {"Total_Count", count}, {"Multiplier", 1}});
    rig_.take(kind, count + 2);
  }

  void redGate(double z) {
    const int count = -(8 + dice_.upTo(0, 2));
    put("Gate", 0, z, {{"Gate_Type", kStatTypes[dice_.upTo(0, 1)]}, {"Total_Count", count}, {"Multiplier", 1}});
    lineZ_ = z;
  }

  void tntWalls(double z) {
    const int asked = need(z + 3.0);
    put("TNT", 0, z, {{"Total_Count", std::max(2, asked / 3)}});
    for (const double x : {-1.5, 1.5}) put("Wall", x, z + 3.0, {{"Total_Count", 3 * asked}});
  }

  void gifts(double z) {
    const int count = std::max(2, need(z) / 2);
    for (const double x : {-kSideX, kSideX}) put("Gift", x, z, {{"Total_Count", count}});
  }

  void zombies(double z) {
    const std::array<double, 3> places{-0.6, 0.0, 0.6};
    const int skipped = dice_.upTo(0, 2);
    int k = 0;
    for (int i = 0; i < 3; ++i) {
      if (i == skipped) continue;
      const int bullets = std::max(2, static_cast<int>(std::lround(share_ * rig_.rate * rig_.guns * 1.5)));
      put("Zombie", places[static_cast<std::size_t>(i)], z + 2.0 * k++, {{"Total_Count", bullets}});
    }
    lineZ_ = z + 2.0;
  }

  void cashRow(double z) {
    const double x = std::array{-kSideX, 0.0, kSideX}[static_cast<std::size_t>(dice_.upTo(0, 2))];
    for (int k = 0; k < 3; ++k) put("Cash", x, z + 2.5 * k);
    if (dice_.chance(0.35)) put("Diamond", x != 0.0 ? -x : kSideX, z + 3.0);
  }

  // Cash in the line of fire first, which bullets fly through, so the add-gun gates
  // after it fill; then the table, a bigger gun set for every six hits.
  double gunTable(double z) {
    for (int k = 0; k < 3; ++k) put("Cash", 0, z + 4.0 * k);
    z += kRunUp;
    const int gates = dice_.upTo(2, 3);
    if (dice_.chance(0.35)) {
      nlohmann::json markers = nlohmann::json::array();
      for (int k = 0; k < gates; ++k) markers.push_back({0, 0, kGunGateGap * k});
      put("BulletGateSpawner", 0, z, {{"markers", markers}});
    } else {
      for (int k = 0; k < gates; ++k) put("AddGunGate", 0, z + kGunGateGap * k, {{"Total_Count", 0}});
    }
    const double tableZ = z + kGunGateGap * (gates - 1) + 13.0;  // the last gate lands before the rig does
    put("GunTable", 0, tableZ, {{"time", 2}});
    rig_.guns = gates;
    lineZ_ = tableZ;
    return tableZ;
  }

  void speedZone(double z) {
    const bool fast = dice_.chance(0.5);
    put("ChangePlayerSpeed", 0, z,
        {{"length", 12},
         {"movementType", fast ? "Forward" : "Backward"},
         {"endPoint", fast ? 20 : 6},
         {"time", fast ? 16 : 4}});
  }

  void finish(double finishZ, bool tower, bool plainFinish) {
    const double endZ = finishZ - (tower ? 18.0 : 6.0);  // the first object of the ending
    while (endZ - lastZ_ > kMostEmpty) cashRow(lastZ_ + 9.0);
    if (tower) {
      put("TowerCamera", 0, finishZ - 22.0);
      put("Cash", 0, finishZ - 18.0);
      put("Tower", 0, finishZ - 10.0, {{"Total_Count", need(finishZ - 10.0)}});
      put("Diamond", 0, finishZ - 5.0);
    } else {
      put("Diamond", 0, finishZ - 6.0);
    }
    put(plainFinish && !tower ? "FinishPoint" : "FinalTrigger", 0, finishZ);
  }

  int level_;
  Dice dice_;
  Rig rig_;
  double share_;
  double lineZ_ = kSpawnZ;  // the last target standing in the line of fire
  double lastZ_ = kSpawnZ;  // the furthest object placed that the rig steers for
  int fireRateGates_ = 0;
  std::size_t bonusTurn_ = static_cast<std::size_t>(level_) % std::size(kBonusTypes);
  nlohmann::json objects_ = nlohmann::json::array();
};

}  // namespace

LevelLayout freshLayout(const FreshLevel& request, const GunStats& gunStats) {
  const auto last = static_cast<std::int64_t>(gunStats.rows.size()) - 1;
  const GunStatsRow* start = gunStats.row(std::clamp<std::int64_t>(request.gunRow, 0, std::max<std::int64_t>(last, 0)));
  const GunStatsRow fallback{GunLevel::Level1, 2.0f, 10.0f, 1.0f};
  FreshTrack track(request, start ? *start : fallback);
  const engine::ContentNode file =
      engine::ContentNode::parse(track.build().dump(), "fresh level " + std::to_string(request.level));
  LevelLayout layout = readLevelLayout(file);
  checkPlayable(file, layout);
  return layout;
}
