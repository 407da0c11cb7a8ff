/*
 * Feeds small JSON layouts through readLevelLayout and checks both outcomes: bad values end in a
 * content error, and good ones become an object tree through buildLayoutTemplate. layoutWith wraps
 * the objects under test in fixed level fields, so a case spells out just its own objects. In the
 * fixture built() stores the root that child() searches, so built() has to run first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "scenes/layout_prefab.h"
#include "scenes/prefabs/level_layout.h"
#include "support/content_error.h"
#include "support/game_test.h"
#include "track/add_guns_gate.h"
#include "track/bamboo.h"
#include "track/bomb.h"
#include "track/bonus_gate.h"
#include "track/bullet_gate_spawner.h"
#include "track/final_trigger.h"
#include "track/gate.h"
#include "track/gate_spawner.h"
#include "track/side_path_animation.h"
#include "track/target_gate.h"
#include "track/tower.h"
#include "track/tower_camera.h"
#include "track/zombie.h"

namespace {

// Takes the objects without the enclosing brackets, with commas between them when there are
// several. The text lands inside the array, so a single object is always reported as objects[0].
std::string layoutWith(const std::string& objects) {
  return R"({"SpawnPosition": [0, 0, 0], "LastPoint": [0, 0, 100], "Current_Level_CashReward": 1,
             "Current_Level_DiamondReward": 0, "Current_Level_GiftReward": 0, "objects": [)" +
         objects + "]}";
}

// The JSON comes from the string; the second argument to parse is the name that the expected error
// messages open with.
LevelLayout read(const std::string& objects) {
  return readLevelLayout(engine::ContentNode::parse(layoutWith(objects), "levels/level07.json"));
}

TEST(TrackKinds, BadDesignValuesStopWithOneLineNamingTheFileThePlaceAndTheFault) {
  struct Case {
    const char* object;
    const char* error;
  };
  // Messages give the path down to the bad value: the marker [0, 0] has two numbers where three
  // are needed, so it is named objects[0].markers[0]. Bounds depend on the kind: AddGunGate
  // refuses a Total_Count of -3, while a later test reads a Gate with -2.
  const Case cases[] = {
      {R"({"kind": "Gate", "position": [0, 0, 5], "Gate_Type": "Speed", "Total_Count": 1, "Multiplier": 1})",
       "levels/level07.json: objects[0].Gate_Type: expected one of Damage, Range, FireRate"},
      {R"({"kind": "Gate", "position": [0, 0, 5], "Gate_Type": "Range", "Multiplier": 1})",
       "levels/level07.json: objects[0].Total_Count: missing"},
      {R"({"kind": "Wall", "position": [0, 0, 5], "Total_Count": "ten"})",
       "levels/level07.json: objects[0].Total_Count: expected a number"},
      {R"({"kind": "TNT", "position": [0, 0, 5], "Total_Count": 3, "detectionRadius": -1})",
       "levels/level07.json: objects[0].detectionRadius: expected a number of at least 0"},
      {R"({"kind": "BonusGate", "position": [0, 0, 5], "Bonus_Type": "Cash", "Total_Count": 1.5, "Multiplier": 1})",
       "levels/level07.json: objects[0].Total_Count: expected a whole number"},
      {R"({"kind": "BonusGate", "position": [0, 0, 5], "Bonus_Type": "Gold", "Total_Count": 1, "Multiplier": 1})",
       "levels/level07.json: objects[0].Bonus_Type: expected one of Cash, GiftBox, Penetration, Split, Fire"},
      {R"({"kind": "GateSpawner", "position": [0, 0, 5], "Multiplier": 1, "markers": [[0, 0]]})",
       "levels/level07.json: objects[0].markers[0]: expected [x, y, z]"},
      {R"({"kind": "AddGunGate", "position": [0, 0, 5], "Total_Count": -3})",
       "levels/level07.json: objects[0].Total_Count: expected a number of at least 0"},
      {R"({"kind": "SidePath", "position": [0, 0, 5], "length": 100})",
       "levels/level07.json: objects[0].value: missing"},
  };
  for (const Case& c : cases) expectContentError(read, c.object, c.error);
}

class TrackKindTrees : public GameTest {
 protected:
  // Keeps the address of the new root for child(). A second call in the same test would point
  // child() at the newer tree.
  engine::GameObject& built(const std::string& objects) {
    root = &buildLayoutTemplate(world, read(objects));
    return *root;
  }
  engine::GameObject& child(const char* path) const {
    engine::GameObject* found = root->findChild(path);
    // Throwing lets callers use the reference without a null check: GoogleTest reports the
    // exception as a failure, and the text says which path was absent.
    if (!found) throw std::runtime_error(std::string("no ") + path);
    return *found;
  }

  engine::GameObject* root = nullptr;
};

TEST_F(TrackKindTrees, TheWallHidesItsBrokenPiecesAndItsCashOnAKinematicBody) {
  built(R"({"kind": "Wall", "position": [1, 0, 30], "Total_Count": 12})");
  engine::GameObject& wall = child("Wall");
  const TargetGate& gate = *wall.getComponent<TargetGate>();
  EXPECT_EQ(wall.tag(), "Wall");
  EXPECT_TRUE(wall.getComponent<engine::BoxCollider>()->isTrigger);
  EXPECT_FLOAT_EQ(gate.totalCount, 12.0f);
  // A fresh wall shows its whole model. The broken pieces and the cash already exist as children
  // but are inactive, so later code can switch them on without building anything.
  EXPECT_TRUE(gate.unbreakable->activeSelf());
  EXPECT_FALSE(gate.breakable->activeSelf());
  EXPECT_FALSE(gate.cash->activeSelf());
  EXPECT_TRUE(gate.cash->getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_NE(gate.totalCountText.get(), nullptr);
}

TEST_F(TrackKindTrees, TargetsHaveTheChildrenTheirBehavioursReachFor) {
  built(R"({"kind": "Tower", "position": [0, 0, 90], "Total_Count": 20},
           {"kind": "Zombie", "position": [0, 0, 40], "Total_Count": 3},
           {"kind": "Bambo", "position": [0, 0, 50]},
           {"kind": "TNT", "position": [0, 0, 60], "Total_Count": 3})");
  engine::GameObject& tower = child("Tower");
  // This check is fatal because the next line dereferences the child at index 1, which needs at
  // least two children.
  ASSERT_GE(tower.childCount(), 2u);
  EXPECT_NE(tower.child(1)->getComponent<engine::Rigidbody>(), nullptr) << "the base falls apart";
  EXPECT_FLOAT_EQ(tower.getComponent<Tower>()->totalCount, 20.0f);
  // Zombie and Bambo are each built under a parent whose name ends in Root. The collider is looked
  // for on child 0 of that parent, so the order of the children is part of what is tested.
  for (const char* obstacle : {"ZombieRoot", "BamboRoot"}) {
    engine::GameObject& parent = child(obstacle);
    EXPECT_NE(parent.child(0)->getComponent<engine::BoxCollider>(), nullptr) << obstacle;
  }
  EXPECT_EQ(child("ZombieRoot/Zombie").tag(), "Zombie");
  EXPECT_EQ(child("BamboRoot/Bambo").tag(), "Bambo");
  // The TNT object above leaves detectionRadius out, so 5 is the value an omitted radius gets.
  EXPECT_FLOAT_EQ(child("TNT").getComponent<Bomb>()->detectionRadius, 5.0f);
}

TEST_F(TrackKindTrees, GatesCarryTheirLabelsFillAndMagazine) {
  built(R"({"kind": "Gate", "position": [-1.5, 0, 10], "Gate_Type": "FireRate", "Total_Count": -2, "Multiplier": 0.5},
           {"kind": "BonusGate", "position": [1.5, 0, 20], "Bonus_Type": "Split", "Total_Count": 0, "Multiplier": 0},
           {"kind": "AddGunGate", "position": [0, 0, 30], "Total_Count": 2},
           {"kind": "GateSpawner", "position": [0, 0, 40], "Multiplier": 1, "markers": [[-1.5, 0, 0], [1.5, 0, 2]]},
           {"kind": "BulletGateSpawner", "position": [0, 0, 50], "markers": [[0, 0, 0]]})");
  const Gate& gate = *child("Gate").getComponent<Gate>();
  EXPECT_EQ(gate.gateType, GateType::FireRate);
  EXPECT_FLOAT_EQ(gate.multiplier, 0.5f);
  EXPECT_FLOAT_EQ(child("Gate").localScale().x, 29.0f) << "the pulse comes back to the resting scale";
  EXPECT_NE(gate.image.get(), nullptr);
  const BonusGate& bonus = *child("BonusGate").getComponent<BonusGate>();
  EXPECT_EQ(bonus.bonusType, BonusGateType::Split);
  EXPECT_FLOAT_EQ(bonus.fillImage->fillAmount(), 0.0f);
  // The spelling differs between data and tree: the layout kind is AddGunGate, the built object is
  // named AddGunsGate.
  const AddGunsGate& addGun = *child("AddGunsGate").getComponent<AddGunsGate>();
  // The layout asks for a Total_Count of 2, yet six bullets are built and none of them is shown at
  // first.
  EXPECT_EQ(addGun.bullets.size(), 6u);
  for (const auto& bullet : addGun.bullets) EXPECT_FALSE(bullet->activeSelf());
  EXPECT_EQ(addGun.magazine->parent(), &child("AddGunsGate"));
  const GateSpawner& spawner = *child("GateSpawner").getComponent<GateSpawner>();
  // Fatal, because the next line reads the entry at index 1.
  ASSERT_EQ(spawner.gatePositions.size(), 2u);
  // Markers are offsets from the spawner, not places on the track: the spawner's z of 40 plus the
  // second marker's 2 gives 42, and x is 0 + 1.5.
  EXPECT_EQ(spawner.gatePositions[1]->position(), engine::Vec3(1.5f, 0, 42));
  // The spawner holds a template instead of a gate standing on the track, and that template must
  // already carry the Gate component.
  EXPECT_TRUE(spawner.gatePrefab->isTemplate());
  EXPECT_NE(spawner.gatePrefab->getComponent<Gate>(), nullptr);
  EXPECT_NE(child("BulletGateSpawner").getComponent<BulletGateSpawner>()->bulletGatePrefab->getComponent<AddGunsGate>(),
            nullptr);
}

TEST_F(TrackKindTrees, TriggersCarryTheirSpriteCameraAndScrollingPath) {
  built(R"({"kind": "FinalTrigger", "position": [0, 0, 95]},
           {"kind": "TowerCamera", "position": [0, 0, 80]},
           {"kind": "SidePath", "position": [-5, 0, 50], "length": 100, "value": 0.5})");
  EXPECT_NE(child("FinalTrigger").getComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_NE(child("FinalTrigger").getComponent<FinalTrigger>()->text.get(), nullptr);
  const TowerCamera& camera = *child("TowerCamera").getComponent<TowerCamera>();
  EXPECT_FALSE(camera.towerCamera->activeSelf());
  const SidePathAnimation& path = *child("SidePath").getComponent<SidePathAnimation>();
  // The value has to come from the layout: the table of bad values above shows that a SidePath
  // without it is refused as missing.
  EXPECT_FLOAT_EQ(path.value, 0.5f);
  EXPECT_NE(path.material.get(), nullptr);
}

}  // namespace
