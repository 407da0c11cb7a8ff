/*
 * Checks two spawners that place a copy of a template gate on each marker: one draws the count and
 * kind at random, the other copies the template as it is. The fixture provides the template and a
 * spawner that has not started yet. A test sets the template, steps a frame and inspects the
 * spawner's children. For the random spawner the draws are replayed on a second generator with the
 * same seed, so the order and number of draws matter as much as their ranges.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "track/bullet_gate_spawner.h"
#include "track/gate.h"
#include "track/gate_spawner.h"
#include "track/number_format.h"
#include "track/track_test.h"

namespace {

class GateSpawnerTest : public TrackTest {
 protected:
  GateSpawnerTest() {
    prefab = &world.createTemplate("GatePrefab");
    // The rotation and the multiplier below are the values the copies are later compared with.
    prefab->setEulerAngles({0, 90, 0});
    prefab->addComponent<Gate>().multiplier = 0.5f;
  }

  // A spawner with markers at the given z positions, started on the next frame.
  template <class Spawner>
  Spawner& spawner(std::vector<float> zs) {
    Spawner* made = nullptr;
    build([&] {
      engine::GameObject& root = world.create("Spawner");
      // Set off from the markers at x 0, so a gate placed relative to the spawner would be found
      // out.
      root.setPosition({1, 0, 0});
      made = &root.addComponent<Spawner>();
      for (float z : zs) {
        engine::GameObject& marker = world.create("Marker");
        marker.setPosition({0, 0, z});
        made->gatePositions.push_back(&marker);
      }
    });
    // No frame is run here, so a test can still assign the template and the seed before the
    // spawner starts.
    return *made;
  }

  engine::GameObject* prefab = nullptr;
};

// The draws the spawner must make per gate, replayed on a generator with the same seed:
// the count from -2 to 7, then a forward Fisher-Yates over the three kinds.
std::pair<int, GateType> expectedGate(engine::Random& replay) {
  // The upper bound is exclusive, so 8 allows counts up to 7.
  const int count = replay.range(-2, 8);
  std::vector<GateType> kinds{GateType::Damage, GateType::Range, GateType::FireRate};
  // The first step picks among three kinds and the second among two. The last can only pick
  // itself, yet its draw must still be made or the next gate's count would come from the wrong
  // number.
  for (int i = 0; i < 3; ++i) std::swap(kinds[i], kinds[i + replay.range(0, 3 - i)]);
  return {count, kinds[0]};
}

TEST_F(GateSpawnerTest, EachMarkerGetsAGateWithTheCountDrawnFirstAndThenTheShuffledKind) {
  GateSpawner& s = spawner<GateSpawner>({10, 20, 30, 40, 50, 60});
  s.gatePrefab = prefab;
  // Seeded right before the frame that spawns, so the replay below begins at the same point.
  random.seed(99);
  frame();
  engine::Random replay(99);
  ASSERT_EQ(s.gameObject().childCount(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    engine::GameObject& copy = *s.gameObject().child(i);
    const Gate& g = *copy.getComponent<Gate>();
    const auto [count, kind] = expectedGate(replay);
    EXPECT_EQ(g.totalCount, static_cast<float>(count)) << i;
    EXPECT_EQ(g.gateType, kind) << i;
    EXPECT_FLOAT_EQ(g.multiplier, 0.5f);
    EXPECT_EQ(copy.position(), engine::Vec3(0, 0, 10.0f * static_cast<float>(i + 1))) << "on its marker";
    EXPECT_NEAR(copy.eulerAngles().y, 90.0f, 1e-3f) << "with the template's own rotation";
  }
}

TEST_F(GateSpawnerTest, CountsStayWithinMinusTwoToSevenAndEveryKindComesOut) {
  // With 300 gates each of the ten counts is expected about 30 times and each kind about 100
  // times, well above the 60 asked for. The fixture's fixed seed keeps the result the same on each
  // run.
  GateSpawner& s = spawner<GateSpawner>(std::vector<float>(300, 10.0f));
  s.gatePrefab = prefab;
  frame();
  // Both start outside the possible range, so the first gate replaces them.
  int lowest = 100, highest = -100;
  int kinds[3] = {0, 0, 0};
  for (engine::GameObject* copy : s.gameObject().children()) {
    const Gate& g = *copy->getComponent<Gate>();
    lowest = std::min(lowest, static_cast<int>(g.totalCount));
    highest = std::max(highest, static_cast<int>(g.totalCount));
    ++kinds[static_cast<int>(g.gateType)];
  }
  EXPECT_EQ(lowest, -2);
  EXPECT_EQ(highest, 7);
  for (int k : kinds) EXPECT_GT(k, 60);
}

TEST_F(GateSpawnerTest, ASpawnedGateShowsItsDrawnValuesOnItsFirstFrame) {
  GateSpawner& s = spawner<GateSpawner>({10});
  engine::GameObject& withLabels = world.createTemplate("Labelled");
  Gate& g = withLabels.addComponent<Gate>();
  g.totalCountText = &world.create("Count", &withLabels).addComponent<engine::WorldText>();
  s.gatePrefab = &withLabels;
  frame();
  // The first frame makes the copy and the second lets it fill in its label.
  frame();
  const Gate& copy = *s.gameObject().child(0)->getComponent<Gate>();
  // The drawn count is random, so the expected text is made from the copy's own value.
  EXPECT_EQ(copy.totalCountText->text, formatGateCount(copy.totalCount, copy.totalCount >= 0));
  EXPECT_NE(copy.totalCountText.get(), g.totalCountText.get()) << "the copy shows its own label";
}

TEST_F(GateSpawnerTest, WithoutATemplateEveryMarkerLogsTheErrorAndNothingIsMade) {
  GateSpawner& s = spawner<GateSpawner>({10, 20});
  BulletGateSpawner& b = spawner<BulletGateSpawner>({30});
  frame();
  // One message per marker: two from the first spawner and one from the second.
  EXPECT_EQ(log.countText("Gate Prefab is not assigned in the inspector."), 3);
  EXPECT_EQ(s.gameObject().childCount(), 0u);
  EXPECT_EQ(b.gameObject().childCount(), 0u);
}

TEST_F(GateSpawnerTest, TheBulletGateSpawnerCopiesItsTemplateUnchanged) {
  // A count set on the template must reach both copies, where the other spawner would have drawn a
  // new one.
  prefab->getComponent<Gate>()->totalCount = 4;
  BulletGateSpawner& b = spawner<BulletGateSpawner>({10, 20});
  b.bulletGatePrefab = prefab;
  frame();
  ASSERT_EQ(b.gameObject().childCount(), 2u);
  for (engine::GameObject* copy : b.gameObject().children()) EXPECT_EQ(copy->getComponent<Gate>()->totalCount, 4.0f);
}

}  // namespace
