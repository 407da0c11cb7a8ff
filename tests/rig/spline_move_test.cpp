#include "rig/spline_move.h"

#include <gmock/gmock.h>

#include "platform/physics/box_collider.h"
#include "scenes/prefabs/rig_fixture.h"
#include "track/change_player_speed.h"

namespace {

class SplineMoveTest : public RigTest {
 protected:
  float z() const { return rig().position().z; }

  // A speed zone covering z from `from` to `to`, moving the rig to `endZ` at `speed`.
  static void speedZone(engine::World& w, float from, float to, float endZ, float speed) {
    engine::GameObject& zone = w.create("Zone");
    // The box is centred on its object, so the middle of the span is its place: 0 to 24 gives z 12
    // and a depth of 24.
    zone.setPosition({0.0f, 0.0f, 0.5f * (from + to)});
    engine::BoxCollider& volume = zone.addComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {6.0f, 4.0f, to - from};
    engine::GameObject& end = w.create("ZoneEnd");
    end.setPosition({0.0f, 0.0f, endZ});
    ChangePlayerSpeed& change = zone.addComponent<ChangePlayerSpeed>();
    change.endPoint = end;
    // The field called `time` takes a speed in units per second.
    change.time = speed;
  }
};

TEST_F(SplineMoveTest, FiftyUnitsAtTenTakeFiveSecondsAndTheLogSaysSo) {
  buildScene(0.0f, 50.0f);
  mover().initialSpeed = 10.0f;
  frame();
  startMission();
  // 50 units at 10 per second give the 5 in the message, logged as soon as the run starts.
  EXPECT_TRUE(log.contains("on move player = 5"));
  advance(2.5f);
  EXPECT_NEAR(z(), 25.0f, 0.2f);
  advance(2.5f);
  EXPECT_FLOAT_EQ(z(), 50.0f);
  advance(1.0f);
  EXPECT_FLOAT_EQ(z(), 50.0f) << "the run ends at the track end";
}

TEST_F(SplineMoveTest, AZoneMovesTheRigToItsEndPointAtItsOwnSpeedAheadOrBehind) {
  struct Case {
    float endZ, speed;
  };
  for (const Case c : {Case{4.0f, 4.0f}, Case{20.0f, 16.0f}}) {
    SCOPED_TRACE(c.endZ);
    // The rig stands inside the zone [0, 24], so the first physics step enters it.
    buildScene(12.0f, 100.0f, [&](engine::World& w) { speedZone(w, 0.0f, 24.0f, c.endZ, c.speed); });
    frame();
    // From z 12 to 4 at speed 4 takes 2 s, and to 20 at 16 takes half a second. The speed is
    // constant, so half the time gives the midpoint.
    const float seconds = std::abs(c.endZ - 12.0f) / c.speed;
    advance(seconds / 2);
    EXPECT_NEAR(z(), 0.5f * (12.0f + c.endZ), 0.3f);
    advance(seconds / 2);
    EXPECT_NEAR(z(), c.endZ, 0.3f);
  }
}

TEST_F(SplineMoveTest, LeavingAZoneEarlyRestartsTheRunAtTheInitialSpeed) {
  buildScene(-2.0f, 200.0f, [&](engine::World& w) { speedZone(w, 0.0f, 10.0f, 60.0f, 30.0f); });
  mover().initialSpeed = 10.0f;
  frame();
  startMission();
  advance(1.0f);  // entered near z = 0, left near z = 10 at 30 units per second
  // Makes sure the rig is out of the zone before the next second is measured; still under the
  // zone's speed it would cover 30 units, not 10.
  ASSERT_GT(z(), 10.5f);
  const float before = z();
  advance(1.0f);
  EXPECT_NEAR(z() - before, 10.0f, 0.2f);
  EXPECT_EQ(mover().currentSpeed, 10.0f);
}

TEST_F(SplineMoveTest, AKnockBackJumpsExactlyOneUnitBackInHalfASecondThenRunsOn) {
  buildScene(10.0f, 100.0f);
  frame();
  mover().fallBack();
  float lowest = z();
  int framesToLowest = 0;
  for (int f = 1; f <= 40; ++f) {
    frame();
    // The margin keeps rounding noise from counting as a new lowest point. Forty frames last 0.67
    // s, leaving time after the half-second jump to see the run restart.
    if (z() < lowest - 1e-6f) {
      lowest = z();
      framesToLowest = f;
    }
  }
  EXPECT_NEAR(lowest, 9.0f, 1e-4f);
  EXPECT_NEAR(static_cast<float>(framesToLowest) * kFrame, 0.5f, 1.5f * kFrame);
  EXPECT_GT(z(), 9.0f) << "the run restarted after the jump";
  EXPECT_NEAR(rig().position().y, 0.0f, 1e-4f);
}

// A second knock-back while the first jump is in the air, as two obstacles met
// together give, starts from mid-air but lands on the road all the same, one
// unit further back, and the run goes on there.
TEST_F(SplineMoveTest, ASecondKnockBackInTheAirStillLandsOnTheRoad) {
  for (const float apart : {0.0f, 0.1f, 0.25f, 0.45f}) {
    SCOPED_TRACE(apart);
    buildScene(10.0f, 100.0f);
    frame();
    mover().fallBack();
    advance(apart);
    const float from = z();
    mover().fallBack();
    advance(0.5f);
    EXPECT_NEAR(rig().position().y, 0.0f, 1e-4f) << "landed";
    EXPECT_LT(z(), from - 0.5f) << "knocked back again";
    advance(1.0f);
    EXPECT_NEAR(rig().position().y, 0.0f, 1e-4f) << "running on the road";
    EXPECT_GT(z(), from) << "the run went on";
  }
}

TEST_F(SplineMoveTest, AfterCompletionTheRigStaysWhereItStoppedWhateverWasUnderWay) {
  enum class UnderWay { Run, KnockBack, SpeedZone };
  for (UnderWay what : {UnderWay::Run, UnderWay::KnockBack, UnderWay::SpeedZone}) {
    SCOPED_TRACE(static_cast<int>(what));
    buildScene(0.0f, 100.0f, [&](engine::World& w) {
      if (what == UnderWay::SpeedZone) speedZone(w, 4.0f, 40.0f, 30.0f, 5.0f);
    });
    frame();
    startMission();
    advance(1.0f);
    if (what == UnderWay::KnockBack) mover().fallBack();
    // Lets the knock-back get under way before the mission completes.
    frame();
    completeMission();
    const engine::Vec3 stopped = rig().position();
    advance(3.0f);
    EXPECT_EQ(rig().position(), stopped);
    EXPECT_EQ(dino().lastTrigger(), "ldle");
    EXPECT_FALSE(sounds().runningSound->isPlaying());
  }
}

// A zone or a knock-back met in the same physics step as the finish begins after it.
TEST_F(SplineMoveTest, AZoneOrAKnockBackBegunAfterTheFinishMovesNothing) {
  for (const bool zone : {false, true}) {
    SCOPED_TRACE(zone ? "speed zone" : "knock-back");
    engine::GameObject* end = nullptr;
    buildScene(0.0f, 100.0f, [&](engine::World& w) {
      end = &w.create("ZoneEnd");
      end->setPosition({0.0f, 0.0f, 60.0f});
    });
    frame();
    startMission();
    advance(1.0f);
    completeMission();
    // No frame runs between the finish and these calls. Had the zone's order been obeyed, the rig
    // would move 10 units in the 2 s below.
    if (zone)
      mover().changeSpeedFeedback(*end, 5.0f);
    else
      mover().fallBack();
    const engine::Vec3 stopped = rig().position();
    advance(2.0f);
    EXPECT_EQ(rig().position(), stopped);
  }
}

}  // namespace
