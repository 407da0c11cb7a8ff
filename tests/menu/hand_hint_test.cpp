// The hand hint of the menu: what it teaches, where it points and when it is
// gone for good, on the real menu with the pointer.

#include "menu/hand_hint.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "hubs/player_pref_manager.h"
#include "menu/menu_fixture.h"

namespace {

constexpr int kDF = CellData::kDamageFireRateIndex;

class HandHintTest : public MenuTest {
 protected:
  void stored(int cellIndex, int level) { store.setInt(PlayerPrefManager::myValueKey(cellIndex), level); }
  HandHint& hint() const { return *world.find("HandHint")->getComponent<HandHint>(); }
  bool shown() const { return hint().hand && hint().hand->activeInHierarchy(); }
  float from(int cellIndex) const { return planar(hint().hand->position() - at(cellIndex)); }
  static float planar(engine::Vec3 v) { return glm::length(engine::Vec2(v.x, v.y)); }
  // The hand's way over one stroke: it starts at the first cell and ends at the second.
  void expectStroke(int fromCell, int toCell) {
    frame();
    ASSERT_TRUE(shown());
    EXPECT_LT(from(fromCell), 0.1f) << "starts on the box to drag";
    advance(HandHint::kStrokeSeconds);
    EXPECT_LT(from(toCell), 0.1f) << "and ends where it goes";
  }
};

TEST_F(HandHintTest, TheHandTeachesTheFirstMergeThenTheFirstDropAndIsThenGoneForGood) {
  stored(3, 2);
  stored(5, 1);
  stored(7, 1);
  loadMenu();
  expectStroke(7, 5);  // the lowest pair merges first

  drag(7, 5);
  EXPECT_EQ(store.getInt("MergeTutorial", 0), 1) << "remembered at the first merge";
  expectStroke(3, kDF);  // the best box the gun slot takes

  drag(3, kDF);
  frame();
  EXPECT_FALSE(shown());
  EXPECT_EQ(store.getInt("Tutorial", 0), 1);

  loadMenu();
  cell(0).boxLevel = 4;
  cell(1).boxLevel = 4;
  advance(1.0f);
  EXPECT_FALSE(shown()) << "both lessons learnt: no hand, even with a pair to merge";
}

TEST_F(HandHintTest, TheHandHidesWhileABoxIsDraggedAndWhenThereIsNothingToTeach) {
  stored(0, 1);
  loadMenu();
  store.setInt("Tutorial", 1);
  frame();
  EXPECT_FALSE(shown()) << "one box: nothing to merge, and the drop is learnt";

  cell(2).boxLevel = 1;  // a second box of its level comes
  frame();
  ASSERT_TRUE(shown());
  press(at(2));
  pointerAt(at(4));
  frame();
  EXPECT_FALSE(shown()) << "hidden under the finger's own drag";
  release(at(2));
  frame();
  EXPECT_TRUE(shown());
}

}  // namespace
