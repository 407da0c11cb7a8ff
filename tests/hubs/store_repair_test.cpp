/*
 * Plants out-of-range or contradictory values in a memory store, runs the repair once and compares
 * the outcome with a table. A repair shows in three places that the tests check together: the
 * value in the store, one log line with the old value, and a save that leaves nothing pending. The
 * table goes from single keys past a limit to levels that disagree with the boxes on the upgrade
 * cells. A final test runs consistent stores through the same path and expects no log line, no
 * save and no change.
 */
#include "hubs/store_repair.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "hubs/gun_ladder.h"
#include "platform/core/log.h"
#include "platform/store/memory_store.h"

namespace {

using Keys = std::map<std::string, int>;

// A shop of 30 rows ending at 5, 12, 21, 32, ... purchases.
StoreLimits limits() {
  StoreLimits limits{{}, GunLadder::kTopRow, 9};
  // Row 1 gives 1 + 4 = 5, row 2 gives 4 + 8 = 12, and row 30 ends the shop at 900 + 120 = 1020.
  for (int row = 1; row <= 30; ++row) limits.giftTurns.push_back(row * row + 4 * row);
  return limits;
}

struct Repaired {
  engine::MemoryStore store;
  engine::Log log;
};

// Values are planted before the repair, which runs once per call; a test needs a new Repaired for
// each case, or log lines and saves would add up.
void repairOn(Repaired& on, const Keys& planted) {
  for (const auto& [key, value] : planted) on.store.load(key, value);
  repairStore(on.store, on.log, limits());
}

int linesNaming(const engine::Log& log, const std::string& key, int stored) {
  int count = 0;
  for (const engine::LogLine& line : log.lines())
    count += line.text.find("\"" + key + "\" was " + std::to_string(stored) + ",") != std::string::npos;
  return count;
}

// A key that is planted but not listed as expected must cause no log line, because the test
// compares the total number of lines with the size of expected.
struct Case {
  const char* name;
  Keys planted;
  Keys expected;  // the keys repaired, with what they hold afterwards
};

// GoogleTest calls this when it prints a parameter, so a failure shows the case name instead of
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StoreRepairTest : public ::testing::TestWithParam<Case> {};

// Every key past each of its limits comes back inside them, said once with the value as stored.
TEST_P(StoreRepairTest, EachKeyComesBackIntoItsRangeWithOneLineGivingTheStoredValue) {
  const Case& c = GetParam();
  Repaired on;
  repairOn(on, c.planted);
  for (const auto& [key, value] : c.expected) {
    // The fallback -999 is no valid repaired value, so a key that went missing cannot pass for one
    // repaired to 0.
    EXPECT_EQ(on.store.getInt(key, -999), value) << key;
    const auto planted = c.planted.find(key);
    // A key that was never planted is reported as 0. In GunOneHoldingANine the repair fills "My
    // Value 0", which was absent, so its line must say it was 0.
    const int stored = planted != c.planted.end() ? planted->second : 0;
    EXPECT_EQ(linesNaming(on.log, key, stored), 1) << key;
  }
  EXPECT_EQ(on.log.lines().size(), c.expected.size()) << "one line per repaired key, none for the others";
  EXPECT_TRUE(on.store.pendingChanges().empty()) << "saved at once";
}

// Expected values follow from limits() and the ladder. Shop rows count from 0, so the last of 30
// is 29; 40 purchases pass 5, 12, 21 and 32 but not 45, which gives row 4. A DF level is the box's
// place in its gun's range, so box 12 on gun 2, whose range starts at 8, is level 5. An R level is
// the box level itself: for gun 2, 16 comes down to 15, while 3 lies below the range and becomes
// 0. A box the gun cannot take moves to grid cell 0.
const Case kCases[] = {
    {"LevelBelowOne", {{"Level", 0}}, {{"Level", 1}}},
    {"LevelPastTheTop", {{"Level", 1'000'001}}, {{"Level", 1}}},
    {"CashBelowZero", {{"Cash", INT_MIN}}, {{"Cash", 0}}},
    {"DiamondBelowZero", {{"Diamond", -1}}, {{"Diamond", 0}}},
    {"GiftBelowZero", {{"Gift", -1}}, {{"Gift", 0}}},
    {"TurnsBelowZero", {{"CurrentGiftTurns", -1}}, {{"CurrentGiftTurns", 0}}},
    {"AddGunBelowZero", {{"AddGun", -3}}, {{"AddGun", 0}}},
    {"GunLevelBelowZero", {{"GunLevel", -1}}, {{"GunLevel", 0}}},
    {"GunLevelPastTheTable", {{"GunLevel", 40}}, {{"GunLevel", 39}}},
    {"NoGunUnlocked", {{"LastNewGun", 0}}, {{"LastNewGun", 1}}},
    {"AFifthGunUnlocked", {{"LastNewGun", 5}}, {{"LastNewGun", 4}}},
    {"CurrentGunZero", {{"CurrentGun", 0}}, {{"CurrentGun", 1}}},
    {"CurrentGunNotUnlocked", {{"CurrentGun", 99}, {"LastNewGun", 2}}, {{"CurrentGun", 2}}},
    {"CurrentGiftBelowZero", {{"CurrentGift", -1}}, {{"CurrentGift", 0}}},
    {"CurrentGiftPastTheShop", {{"CurrentGift", 99}}, {{"CurrentGift", 29}}},
    {"ATierBehindItsPurchases", {{"CurrentGift", 2}, {"CurrentGiftTurns", 40}}, {{"CurrentGift", 4}}},
    {"TutorialTwo", {{"Tutorial", 2}}, {{"Tutorial", 1}}},
    {"MergeTutorialBelowZero", {{"MergeTutorial", -1}}, {{"MergeTutorial", 0}}},
    {"SoundBelowZero", {{"Sound", -1}}, {{"Sound", 0}}},
    {"VibrationTwo", {{"Vibration", 2}}, {{"Vibration", 1}}},
    {"GridCellBelowZero", {{"My Value 0", -1}}, {{"My Value 0", 0}}},
    {"GridCellPastTheLastPicture", {{"My Value 8", 99}}, {{"My Value 8", 39}}},
    {"GunOnePastItsTop", {{"Gun 1 DF", 9}, {"CurrentGun", 2}, {"LastNewGun", 2}}, {{"Gun 1 DF", 8}}},
    {"GunThreePastItsTop", {{"Gun 3 DF", 14}}, {{"Gun 3 DF", 13}}},
    {"GunTwoLevelBelowZero", {{"Gun 2 DF", -1}}, {{"Gun 2 DF", 0}}},
    {"GunTwoRangePastItsTop", {{"Gun 2 R", 16}}, {{"Gun 2 R", 15}}},
    {"GunTwoRangeBelowItsBoxes", {{"Gun 2 R", 3}}, {{"Gun 2 R", 0}}},
    {"GunFourRangePastTheTable", {{"Gun 4 R", 40}}, {{"Gun 4 R", 39}}},
    // The earlier build let gun 1 take a 9: gun 1 is full at 8, and the 9 waits on the grid for gun 2.
    {"GunOneHoldingANine",
     {{"My Value 11", 9}, {"Gun 1 DF", 9}},
     {{"Gun 1 DF", 8}, {"My Value 11", 8}, {"My Value 0", 9}}},
    {"ABoxPastTheTopOnTheDamageCell", {{"My Value 11", 99}}, {{"My Value 11", 0}, {"My Value 0", 39}}},
    // A switch in the earlier build left gun 1's box on the cell of gun 2: it stays gun 1's.
    {"GunOnesBoxLeftOnTheCellOfGunTwo",
     {{"CurrentGun", 2}, {"LastNewGun", 2}, {"My Value 11", 8}, {"Gun 1 DF", 8}},
     {{"My Value 11", 0}}},
    {"ABoxOfTheChosenGunWithAStaleLevel",
     {{"CurrentGun", 2}, {"LastNewGun", 2}, {"My Value 11", 12}, {"Gun 2 DF", 1}},
     {{"Gun 2 DF", 5}}},
    {"ALevelLeftWithoutItsBox", {{"My Value 11", 0}, {"Gun 1 DF", 1}}, {{"Gun 1 DF", 0}}},
    {"ARangeBoxWithoutItsLevel", {{"My Value 12", 6}}, {{"Gun 1 R", 6}}},
};

// GoogleTest requires these names to be unique and made of letters, digits or underscores, since
// they become part of the test name.
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Keys, StoreRepairTest, ::testing::ValuesIn(kCases), caseName);

// What today's build leaves at levels 10, 30 and 60 (seed 1) loads unchanged: its
// cells and levels already mean the same under the ladder.
TEST(StoreRepairOfEarlierStores, StoresOfTheEarlierBuildLoadWithoutARepair) {
  // These values agree with one another, which is why no repair is due: 62 purchases pass the
  // thresholds up to 60 but not 77, giving CurrentGift 6, and the 8 on cell 11 matches "Gun 1 DF".
  const Keys common = {{"AddGun", 0},      {"CurrentGift", 6}, {"Gun 1 DF", 8},   {"Gun 1 R", 8},    {"Gun 2 DF", 0},
                       {"Gun 2 R", 0},     {"GunLevel", 8},    {"LastNewGun", 2}, {"My Value 0", 2}, {"My Value 1", 10},
                       {"My Value 11", 8}, {"My Value 12", 8}, {"My Value 2", 1}, {"My Value 3", 9}, {"My Value 4", 8},
                       {"My Value 5", 7},  {"My Value 6", 6},  {"My Value 7", 3}, {"My Value 8", 5}, {"Tutorial", 1}};
  const std::vector<Keys> atLevel = {
      {{"Level", 11}, {"Cash", 1227}, {"Diamond", 110}, {"Gift", 2}, {"CurrentGiftTurns", 62}},
      {{"Level", 31}, {"Cash", 41667}, {"Diamond", 483}, {"Gift", 76}, {"CurrentGiftTurns", 62}},
      {{"Level", 61}, {"Cash", 96907}, {"Diamond", 990}, {"Gift", 170}, {"CurrentGiftTurns", 62}},
  };
  // Taken by value because the shared keys are merged into it; insert would keep a level's own
  // entry if a key appeared in both maps.
  for (Keys keys : atLevel) {
    keys.insert(common.begin(), common.end());
    SCOPED_TRACE("level " + std::to_string(keys["Level"]));
    Repaired on;
    repairOn(on, keys);
    EXPECT_TRUE(on.log.lines().empty());
    EXPECT_EQ(on.store.saveCount(), 0);
    for (const auto& [key, value] : keys) EXPECT_EQ(on.store.getInt(key, -999), value) << key;
    EXPECT_EQ(GunLadder::rowOf(1, on.store.getInt("Gun 1 DF", 0)), 8) << "gun 1 still shoots with row 8";
    // Level 0 means no box, and gun 2 without a box shoots with row 8, the top of gun 1.
    EXPECT_EQ(GunLadder::rowOf(2, on.store.getInt("Gun 2 DF", 0)), 8) << "and gun 2 starts there";
  }
}

}  // namespace
