#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "track/gate.h"
#include "track/track_test.h"

namespace {

class GateTest : public TrackTest {
 protected:
  static constexpr float kRestingScale = 29.0f;

  Gate& gate(Gate_Type kind, float count, float multiplier = 1.0f, engine::Vec3 at = {0, 0, 10}) {
    Gate* made = nullptr;
    build([&] {
      // At rest a gate stands at scale 29, with its frame in small local units.
      engine::GameObject& frame = triggerBox("Gate", at, engine::Vec3(2, 2, 0.5f) / kRestingScale);
      frame.setLocalScale(engine::Vec3(kRestingScale));
      made = &frame.addComponent<Gate>();
      made->Gate_Type = kind;
      made->Total_Count = count;
      made->Multiplier = multiplier;
      made->Text_Total_Count = &label(frame);
      made->Text_Powerup_Type = &label(frame);
      made->image_1 = &world.create("Color Changing Area", &frame).addComponent<engine::SpriteRenderer>();
    });
    frame();
    return *made;
  }
  static std::string count(const Gate& g) { return g.Text_Total_Count->text; }
  static engine::Vec4 colour(const Gate& g) { return g.image_1->color; }
};

const engine::Vec4 kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

TEST_F(GateTest, PassingAGreenGateRaisesItsStatisticByTheCountOrAnEleventhOfIt) {
  struct Case {
    Gate_Type kind;
    float count;
    float Shooting_Mechanic::*stat;
    float added;
    const char* kindText;
    const char* countText;
  };
  const Case cases[] = {{Gate_Type::Damage, 5, &Shooting_Mechanic::Shoot_Damage, 5, "Damage", "+5"},
                        {Gate_Type::Range, 11, &Shooting_Mechanic::Shoot_Range, 1, "Range", "+11"},
                        {Gate_Type::FireRate, 5.5f, &Shooting_Mechanic::Shoot_FireRate, 0.5f, "FireRate", "+6"},
                        {Gate_Type::Damage, 0, &Shooting_Mechanic::Shoot_Damage, 0, "Damage", "+0"}};
  float z = 10;
  for (const Case& c : cases) {
    Gate& g = gate(c.kind, c.count, 1, {0, 0, z += 10});
    EXPECT_EQ(g.Text_Powerup_Type->text, c.kindText);
    EXPECT_EQ(count(g), c.countText);
    EXPECT_EQ(colour(g), kGreen);
    const float before = mechanic->*c.stat;
    runPlayerThrough(g.gameObject());
    EXPECT_FLOAT_EQ(mechanic->*c.stat - before, c.added) << c.kindText << " " << c.count;
  }
}

TEST_F(GateTest, ARedGateChangesNothingAndStillTurnsOff) {
  Gate& g = gate(Gate_Type::Damage, -2);
  EXPECT_EQ(count(g), "-2");
  EXPECT_EQ(colour(g), kRed);
  runPlayerThrough(g.gameObject());
  EXPECT_FLOAT_EQ(mechanic->Shoot_Damage, 1.0f);
  EXPECT_FALSE(g.gameObject().getComponent<engine::BoxCollider>()->enabled());
  advance(0.25f);
  EXPECT_FALSE(g.gameObject().activeSelf()) << "shrunk away in 0.2 s";
}

TEST_F(GateTest, EachHitAddsTheMultiplierPlaysTheHitAndUsesUpTheBullet) {
  Gate& g = gate(Gate_Type::Damage, -2);
  EXPECT_TRUE(shoot(g.gameObject()));
  EXPECT_EQ(count(g), "-1");
  EXPECT_TRUE(shoot(g.gameObject()));
  EXPECT_EQ(count(g), "+0");
  EXPECT_EQ(colour(g), kGreen);
  EXPECT_TRUE(g.IsGreenGate);
  EXPECT_EQ(plays(&SoundManger::Gate_Hit), 2);
  advance(0.3f);
  EXPECT_FLOAT_EQ(g.gameObject().localScale().x, 29.0f) << "the pulse ends at the resting scale";
}

TEST_F(GateTest, FractionalHitsShowTheRoundedCountButAddTheExactOne) {
  Gate& g = gate(Gate_Type::FireRate, 4.5f, 0.5f);
  shoot(g.gameObject(), 2);
  EXPECT_EQ(count(g), "+6");
  const float before = mechanic->Shoot_FireRate;
  runPlayerThrough(g.gameObject());
  EXPECT_FLOAT_EQ(mechanic->Shoot_FireRate - before, 0.5f);
}

TEST_F(GateTest, ANegativeCountThatRoundsToZeroShowsNoSignAndStaysRed) {
  Gate& g = gate(Gate_Type::Range, -1.4f);
  shoot(g.gameObject());
  EXPECT_EQ(count(g), "0");
  EXPECT_EQ(colour(g), kRed);
}

TEST_F(GateTest, PiercingBulletsFlyOnIntoTheNextGate) {
  mechanic->UsePenetration = true;
  Gate& first = gate(Gate_Type::Damage, 0, 1, {0, 0, 10});
  Gate& second = gate(Gate_Type::Damage, 0, 1, {0, 0, 11});
  EXPECT_FALSE(shoot(first.gameObject()));
  EXPECT_EQ(count(first), "+1");
  EXPECT_EQ(count(second), "+1");
}

TEST_F(GateTest, AGateThePlayerPassedTakesNoMoreHits) {
  Gate& g = gate(Gate_Type::Damage, 2);
  runPlayerThrough(g.gameObject());
  EXPECT_FALSE(shoot(g.gameObject()));
  EXPECT_EQ(count(g), "+2");
}

TEST_F(GateTest, AnUnknownKindKeepsItsLabelAndPassingChangesNoStatistic) {
  Gate& g = gate(static_cast<Gate_Type>(7), 5);
  g.Text_Powerup_Type->text = "Mystery";
  g.INIT();
  EXPECT_EQ(g.Text_Powerup_Type->text, "Mystery");
  runPlayerThrough(g.gameObject());
  EXPECT_FLOAT_EQ(mechanic->Shoot_Damage, 1.0f);
  EXPECT_FALSE(g.gameObject().getComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
