/*
 * Checks the short string that sums up a level layout, one letter for each piece met along the
 * track. Objects are written as JSON, passed through the real layout reader and turned into a
 * signature. Both tests share one object list and expect the same string, first in listed order
 * and then reversed.
 */
#include "scenes/prefabs/layout_signature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Takes values by copy, so the shared gate constants can be passed repeatedly without gaining a
// kind or position.
nlohmann::json at(const char* kind, double x, double z, nlohmann::json values = nlohmann::json::object()) {
  values["kind"] = kind;
  values["position"] = {x, 0, z};
  return values;
}

// Wraps the objects in the fixed header fields and goes through text, so that they are parsed as a
// level file would be.
LevelLayout layoutOf(const nlohmann::json& objects) {
  const nlohmann::json file = {{"SpawnPosition", {0, 0, 2}},      {"LastPoint", {0, 0, 130}},
                               {"Current_Level_CashReward", 100}, {"Current_Level_DiamondReward", 2},
                               {"Current_Level_GiftReward", 0},   {"objects", objects}};
  return readLevelLayout(engine::ContentNode::parse(file.dump(), "signature.json"));
}

// The two gates differ in type and in the sign of their count, 3 against -4.
const nlohmann::json kGreen = {{"Gate_Type", "Damage"}, {"Total_Count", 3}, {"Multiplier", 1}};
const nlohmann::json kRed = {{"Gate_Type", "FireRate"}, {"Total_Count", -4}, {"Multiplier", 1}};

// One of each piece, in the order met: the objects of a piece are named once, the
// walls of a TNT charge belong to it, and two pairs ten units apart are two pieces.
nlohmann::json everyPiece() {
  return nlohmann::json::array(
      {at("Gate", -1.95, 14, kGreen),
       at("Gate", 1.95, 14, kRed),
       at("Tree", 2.9, 16),
       at("Cash", 0.7, 20),
       at("Cash", 0.7, 22.5),
       at("Diamond", -0.7, 23),
       at("Cash", 0.7, 25),
       at("Wall", 0, 30, {{"Total_Count", 5}}),
       at("TNT", 0, 40, {{"Total_Count", 2}}),
       at("Wall", -1.5, 43, {{"Total_Count", 9}}),
       at("Wall", 1.5, 43, {{"Total_Count", 9}}),
       at("BonusGate", 1.95, 50, {{"Bonus_Type", "Split"}, {"Total_Count", 0}, {"Multiplier", 0}}),
       at("Gate", -1.95, 50, kGreen),
       at("Gate", 0, 60, kRed),
       at("Gate", -1.95, 70, kGreen),
       at("Gate", 1.95, 70, kRed),
       at("Gate", -1.95, 80, kGreen),
       at("Gate", 1.95, 80, kRed),
       at("Zombie", 0, 86, {{"Total_Count", 3}}),
       at("Zombie", 0.6, 88, {{"Total_Count", 3}}),
       at("AddGunGate", 0, 95, {{"Total_Count", 0}}),
       at("AddGunGate", 0, 102, {{"Total_Count", 0}}),
       at("GunTable", 0, 115, {{"time", 2}}),
       at("SidePath", 4.5, 60, {{"length", 120}, {"value", 0.5}}),
       at("FinalTrigger", 0, 125)});
}

TEST(LayoutSignature, NamesEachPieceOnceInTheOrderMet) {
  // Traced by z: the gates at 14 give P, the cash and diamond from 20 to 25 a single C, the wall
  // at 30 W, the TNT with its walls T, the bonus gate beside a gate at 50 B, the lone gate at 60
  // R, and the pairs at 70 and 80 one P each. The tree at 16 adds no letter.
  EXPECT_EQ(layoutSignature(layoutOf(everyPiece())), "PCWTBRPPZUX");
}

TEST(LayoutSignature, GoesByWhereThePiecesStandNotTheOrderTheFileListsThem) {
  nlohmann::json shuffled = everyPiece();
  // Reversing also puts the walls at 43 ahead of their TNT at 40, and each right gate ahead of its
  // left.
  std::reverse(shuffled.begin(), shuffled.end());
  EXPECT_EQ(layoutSignature(layoutOf(shuffled)), "PCWTBRPPZUX");
}

}  // namespace
