/*
 * Checks when the rig fires, from which points and with what statistics. The fixture stores a
 * power-up level and waits until the matching table row has been read; tests then start the
 * mission and count bullets, shot sounds and haptic pulses over the frames. A second fixture
 * without that wait covers stored levels for which the table has no row.
 */
#include "rig/shooting_mechanic.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "hubs/player_pref_manager.h"
#include "platform/render/trail.h"
#include "rig/bullet.h"
#include "scenes/prefabs/rig_fixture.h"

namespace {

class ShootingMechanicTest : public RigTest {
 protected:
  // The scene after the statistics have come from the table (row 1: fire rate 4).
  void SetUp() override {
    PlayerPrefManager::setPowerUpLevel(1);
    buildScene();
    advance(0.6f);
  }
  // Counts the straight points in the list of points that fire at present, so 0 means they have
  // been replaced by split ones.
  int straightPoints() const {
    int straight = 0;
    for (const auto& point : mechanic().shootPoints) straight += point->straightShot ? 1 : 0;
    return straight;
  }
};

TEST_F(ShootingMechanicTest, StartsFromTheStoredRowAndFiresNothingBeforeTheMission) {
  EXPECT_EQ(mechanic().shootFireRate, 4.0f);
  EXPECT_EQ(mechanic().shootRange, 20.0f);
  EXPECT_EQ(mechanic().shootDamage, 2.0f);
  EXPECT_EQ(dino().triggers().front(), "Idle");
  EXPECT_EQ(bulletsInFlight(), 0);
  EXPECT_EQ(shotSounds(), 0);
}

TEST_F(ShootingMechanicTest, TwoPointsAtFireRateFourGiveTwoBulletsTwoPulsesAndOneSoundPerVolley) {
  // Sets count from zero, so this is the set with two guns.
  showGunSet(1);
  ASSERT_EQ(mechanic().shootPoints.size(), 2u);
  startMission();
  EXPECT_EQ(dino().lastTrigger(), "Running");
  EXPECT_TRUE(sounds().runningSound->isPlaying());
  std::vector<double> volleys;
  for (int f = 0; f < 60; ++f) {
    const int sounds = shotSounds();
    frame();
    // A rise in the sound count marks a volley. The two points firing together may add one sound
    // between them, not two.
    if (shotSounds() != sounds) volleys.push_back(world.clock().realTime);
    EXPECT_LE(shotSounds() - sounds, 1);
  }
  ASSERT_GE(volleys.size(), 3u);
  EXPECT_EQ(haptics.total(), 2 * static_cast<int>(volleys.size()));
  // A range of 20 gives a life of 4 s, so no bullet of this one-second run has gone yet.
  EXPECT_EQ(bulletsInFlight(), 2 * static_cast<int>(volleys.size())) << "bullets of range 20 live 4 s";
  for (std::size_t i = 1; i < volleys.size(); ++i) {
    // Four volleys a second are 0.25 s apart. Firing happens on frames, so the gap can be up to
    // one frame longer but not shorter.
    EXPECT_GE(volleys[i] - volleys[i - 1], 0.25 - 1e-6);
    EXPECT_LT(volleys[i] - volleys[i - 1], 0.25 + kFrame + 1e-6);
  }
}

TEST_F(ShootingMechanicTest, BulletsLeaveFromTheShootPointsWithTheLiveRange) {
  startMission();
  // Taken before the frame that fires, as the place the bullet has to start from.
  const engine::Vec3 muzzle = mechanic().shootPoints[0]->gameObject().position();
  frame();
  ASSERT_EQ(bulletsInFlight(), 1);
  engine::GameObject& bullet = *BulletPooler::instance->bullets[0];
  EXPECT_EQ(bullet.getComponent<Bullet>()->range, 20.0f);
  EXPECT_EQ(bullet.position(), muzzle);
  advance(0.1f);
  EXPECT_NEAR(bullet.position().z, muzzle.z + 5.0f, 0.05f) << "50 units per second ahead";
  EXPECT_NEAR(bullet.position().x, muzzle.x, 1e-4f);
}

TEST_F(ShootingMechanicTest, VolleysFireWithoutPulsesUnlessVibrationIsExactlyOne) {
  for (int vibration : {0, 2, -1}) {
    PlayerPrefManager::setVibration(vibration);
    // The scene is kept for the three settings and the counters run on, so each pass compares with
    // its own starting values.
    const int pulses = haptics.total();
    const int sounds = shotSounds();
    startMission();
    advance(0.5f);
    EXPECT_GT(shotSounds(), sounds) << vibration;
    EXPECT_EQ(haptics.total(), pulses) << vibration;
  }
}

TEST_F(ShootingMechanicTest, SplitPointsReplaceTheStraightOnesAtOnceAndHiddenSetsNeverFire) {
  showGunSet(2);
  EXPECT_EQ(straightPoints(), 3);
  EXPECT_EQ(mechanic().shootPoints.size(), 3u);
  // No frame runs before the checks, so the list of points has to be rebuilt within the call.
  mechanic().setUseStraight(false);
  EXPECT_EQ(straightPoints(), 0);
  EXPECT_EQ(mechanic().shootPoints.size(), 6u) << "two split points for each of three guns";
  for (const auto& point : mechanic().shootPoints) EXPECT_TRUE(point->gameObject().activeInHierarchy());
}

TEST_F(ShootingMechanicTest, CapsAndTheFallbackRowApplyEveryFrameBeforeTheStart) {
  ShootingMechanic& m = mechanic();
  m.shootDamage = m.maxShootDamage + 50.0f;
  // A statistic at zero or below is refilled from the row under the stored one, here row 0 with
  // fire rate 2 and range 10. Damage over its cap is cut to the cap instead.
  m.shootFireRate = 0.0f;
  m.shootRange = -3.0f;
  frame();
  EXPECT_EQ(m.shootDamage, m.maxShootDamage);
  EXPECT_EQ(m.shootFireRate, 2.0f) << "row 0, one below the stored row";
  EXPECT_EQ(m.shootRange, 10.0f);
  EXPECT_FALSE(m.isStarted);
}

TEST_F(ShootingMechanicTest, CompletionDuringTheCoolDownStopsFiringForGood) {
  startMission();
  // This frame fires a volley and so begins the cool-down that the finish then interrupts.
  frame();
  const int sounds = shotSounds();
  completeMission();
  advance(1.0f);
  // `canShoot` only says that the cool-down is over; after completion it no longer leads to a
  // shot.
  EXPECT_TRUE(mechanic().canShoot) << "the delay still ends";
  EXPECT_EQ(shotSounds(), sounds);
}

TEST_F(ShootingMechanicTest, FireAndPenetrationBothMakeBulletsPierce) {
  mechanic().setUseFire(true);
  EXPECT_TRUE(mechanic().usePenetration);
  EXPECT_TRUE(BulletPooler::instance->bullets[0]->child(2)->activeSelf());
  // Fire has switched penetration on, so it is cleared by hand to test the second setter by
  // itself.
  mechanic().usePenetration = false;
  mechanic().setUsePenetration(true);
  EXPECT_TRUE(mechanic().usePenetration);
  EXPECT_TRUE(BulletPooler::instance->bullets[0]->child(0)->getComponent<engine::Trail>()->enabled());
}

// Stored gun levels are outside input: a row past either end keeps the statistics.
class ShootingMechanicRowsTest : public RigTest {};

TEST_F(ShootingMechanicRowsTest, ARowOutsideTheTableKeepsTheStatisticsAndLogsOneError) {
  struct Case {
    int storedLevel;
    bool emptyStat;  // a statistic at 0 that needs the fallback row
  };
  // The first two levels ask for a row past the end. The last two need the row one below the
  // stored level: for 0 that is -1, and INT_MIN has no smaller int to go to.
  for (const Case c : {Case{3, false}, Case{INT_MAX, false}, Case{0, true}, Case{INT_MIN, true}}) {
    SCOPED_TRACE(c.storedLevel);
    PlayerPrefManager::setPowerUpLevel(c.storedLevel);
    buildScene();
    log.clear();
    ShootingMechanic& m = mechanic();
    auto setStats = [&] {
      m.shootFireRate = c.emptyStat ? 0.0f : 3.0f;
      m.shootRange = 12.0f;
      m.shootDamage = 5.0f;
    };
    setStats();
    advance(0.6f);
    if (c.emptyStat) setStats();  // row 0 exists, so the start took it
    advance(2.0f);
    EXPECT_EQ(m.shootFireRate, c.emptyStat ? 0.0f : 3.0f);
    EXPECT_EQ(m.shootRange, 12.0f);
    EXPECT_EQ(m.shootDamage, 5.0f);
    // The empty statistic stays at 0 through more than two seconds of frames, yet the failure is
    // logged once.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
  }
}

}  // namespace
