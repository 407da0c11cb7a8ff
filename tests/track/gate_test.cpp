/*
 * Checks how a stat gate shows its count, reacts to bullets and changes the shooting statistics
 * when the player passes. The fixture builds a gate with labels and a coloured area, then steps a
 * frame so that they are filled in. Tests compare the shown text and colour, which follow the
 * count, with the change in the mechanic, which uses the exact value.
 */
#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "track/gate.h"
#include "track/track_test.h"

namespace {

class GateTest : public TrackTest {
 protected:
  static constexpr float kRestingScale = 29.0f;

  Gate& gate(GateType kind, float count, float multiplier = 1.0f, engine::Vec3 at = {0, 0, 10}) {
    Gate* made = nullptr;
    build([&] {
      // At rest a gate stands at scale 29, with its frame in small local units.
      engine::GameObject& frame = triggerBox("Gate", at, engine::Vec3(2, 2, 0.5f) / kRestingScale);
      // The box was divided by 29, so this scale brings it back to 2 by 2 by 0.5 units in the
      // world.
      frame.setLocalScale(engine::Vec3(kRestingScale));
      made = &frame.addComponent<Gate>();
      made->gateType = kind;
      made->totalCount = count;
      made->multiplier = multiplier;
      made->totalCountText = &label(frame);
      made->powerUpTypeText = &label(frame);
      made->image = &world.create("Color Changing Area", &frame).addComponent<engine::SpriteRenderer>();
    });
    frame();
    return *made;
  }
  static std::string count(const Gate& g) { return g.totalCountText->text; }
  static engine::Vec4 colour(const Gate& g) { return g.image->color; }
};

const engine::Vec4 kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

TEST_F(GateTest, PassingAGreenGateRaisesItsStatisticByTheCountOrAnEleventhOfIt) {
  struct Case {
    GateType kind;
    float count;
    // A pointer to member lets each row name the statistic its gate should raise.
    float ShootingMechanic::*stat;
    float added;
    const char* kindText;
    const char* countText;
  };
  // Damage takes the whole count, while Range and FireRate take an eleventh: 11 gives 1 and 5.5
  // gives 0.5, though 5.5 is shown as +6. Zero counts as green and adds nothing.
  const Case cases[] = {{GateType::Damage, 5, &ShootingMechanic::shootDamage, 5, "Damage", "+5"},
                        {GateType::Range, 11, &ShootingMechanic::shootRange, 1, "Range", "+11"},
                        {GateType::FireRate, 5.5f, &ShootingMechanic::shootFireRate, 0.5f, "FireRate", "+6"},
                        {GateType::Damage, 0, &ShootingMechanic::shootDamage, 0, "Damage", "+0"}};
  float z = 10;
  for (const Case& c : cases) {
    Gate& g = gate(c.kind, c.count, 1, {0, 0, z += 10});
    EXPECT_EQ(g.powerUpTypeText->text, c.kindText);
    EXPECT_EQ(count(g), c.countText);
    EXPECT_EQ(colour(g), kGreen);
    // Gains from earlier rows stay on the mechanic, so the difference is compared and not the
    // total.
    const float before = mechanic->*c.stat;
    runPlayerThrough(g.gameObject());
    EXPECT_FLOAT_EQ(mechanic->*c.stat - before, c.added) << c.kindText << " " << c.count;
  }
}

TEST_F(GateTest, ARedGateChangesNothingAndStillTurnsOff) {
  Gate& g = gate(GateType::Damage, -2);
  EXPECT_EQ(count(g), "-2");
  EXPECT_EQ(colour(g), kRed);
  runPlayerThrough(g.gameObject());
  EXPECT_FLOAT_EQ(mechanic->shootDamage, 1.0f);
  // The collider goes off at once, before the gate has finished shrinking.
  EXPECT_FALSE(g.gameObject().getComponent<engine::BoxCollider>()->enabled());
  advance(0.25f);
  EXPECT_FALSE(g.gameObject().activeSelf()) << "shrunk away in 0.2 s";
}

TEST_F(GateTest, EachHitAddsTheMultiplierPlaysTheHitAndUsesUpTheBullet) {
  // With a multiplier of 1 the count goes from -2 to -1 and then 0, where the gate turns green.
  Gate& g = gate(GateType::Damage, -2);
  EXPECT_TRUE(shoot(g.gameObject()));
  EXPECT_EQ(count(g), "-1");
  EXPECT_TRUE(shoot(g.gameObject()));
  EXPECT_EQ(count(g), "+0");
  EXPECT_EQ(colour(g), kGreen);
  EXPECT_TRUE(g.isGreenGate);
  EXPECT_EQ(plays(&SoundManager::gateHit), 2);
  advance(0.3f);
  EXPECT_FLOAT_EQ(g.gameObject().localScale().x, 29.0f) << "the pulse ends at the resting scale";
}

TEST_F(GateTest, FractionalHitsShowTheRoundedCountButAddTheExactOne) {
  // Two hits of 0.5 raise 4.5 to 5.5, shown as +6. An eleventh of 5.5 is 0.5; using the shown 6
  // would give about 0.55.
  Gate& g = gate(GateType::FireRate, 4.5f, 0.5f);
  shoot(g.gameObject(), 2);
  EXPECT_EQ(count(g), "+6");
  const float before = mechanic->shootFireRate;
  runPlayerThrough(g.gameObject());
  EXPECT_FLOAT_EQ(mechanic->shootFireRate - before, 0.5f);
}

TEST_F(GateTest, ANegativeCountThatRoundsToZeroShowsNoSignAndStaysRed) {
  // One hit takes -1.4 to -0.4, which rounds to 0. Colour and sign follow the exact value, so the
  // gate stays red and gets no plus.
  Gate& g = gate(GateType::Range, -1.4f);
  shoot(g.gameObject());
  EXPECT_EQ(count(g), "0");
  EXPECT_EQ(colour(g), kRed);
}

TEST_F(GateTest, PiercingBulletsFlyOnIntoTheNextGate) {
  mechanic->usePenetration = true;
  Gate& first = gate(GateType::Damage, 0, 1, {0, 0, 10});
  // One unit behind the first, close enough for the same bullet to reach it, so a single shot
  // raises both counts.
  Gate& second = gate(GateType::Damage, 0, 1, {0, 0, 11});
  EXPECT_FALSE(shoot(first.gameObject()));
  EXPECT_EQ(count(first), "+1");
  EXPECT_EQ(count(second), "+1");
}

TEST_F(GateTest, AGateThePlayerPassedTakesNoMoreHits) {
  Gate& g = gate(GateType::Damage, 2);
  runPlayerThrough(g.gameObject());
  // The bullet is not caught and the count stays, although the gate may still be shrinking away.
  EXPECT_FALSE(shoot(g.gameObject()));
  EXPECT_EQ(count(g), "+2");
}

TEST_F(GateTest, AnUnknownKindKeepsItsLabelAndPassingChangesNoStatistic) {
  // The cast makes a value outside the three kinds used elsewhere, to reach the path where none of
  // them matches.
  Gate& g = gate(static_cast<GateType>(7), 5);
  g.powerUpTypeText->text = "Mystery";
  // The gate has already started, so init is run again to show that it leaves the new text alone.
  g.init();
  EXPECT_EQ(g.powerUpTypeText->text, "Mystery");
  runPlayerThrough(g.gameObject());
  EXPECT_FLOAT_EQ(mechanic->shootDamage, 1.0f);
  EXPECT_FALSE(g.gameObject().getComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
