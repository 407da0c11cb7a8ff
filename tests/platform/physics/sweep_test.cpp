#include "platform/physics/sweep.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

// Moves its object along +z by speed × frame time in every frame update, as a tween would.
struct Pusher : Behaviour<Pusher> {
  float speed = 50.0f;
  void update() override {
    gameObject().setPosition(gameObject().position() + Vec3(0, 0, speed * world().clock().deltaTime));
  }
};

struct SweepCase {
  int framesPerSecond;
  bool byVelocity;  // else moved by setPosition in its frame update
};

class FastBullet : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

// Gates at uneven places, so each frame rate meets them at a different phase of its steps.
TEST_P(FastBullet, NeverPassesAThinTriggerUnseen) {
  const SweepCase& c = GetParam();
  const float gates[] = {3.37f, 11.05f, 17.91f, 26.5f, 38.73f};
  for (float z : gates) wall("gate", z, 0.1f);
  if (c.byVelocity) {
    bullet("shot", Vec3(0, 0, 0));
  } else {
    Rigidbody& body = bullet("shot", Vec3(0, 0, 0), 0.0f);
    body.gameObject().addComponent<Pusher>();
  }
  world.advance(1.0f, 1.0f / static_cast<float>(c.framesPerSecond));
  int entered = 0, left = 0;
  for (const std::string& line : journal) {
    entered += line == "gate>enter:shot";
    left += line == "gate>exit:shot";
  }
  EXPECT_EQ(entered, 5) << c.framesPerSecond << " fps";
  EXPECT_EQ(left, 5) << c.framesPerSecond << " fps";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FastBullet,
                         ::testing::Values(SweepCase{30, true}, SweepCase{45, true}, SweepCase{50, true},
                                           SweepCase{60, true}, SweepCase{90, true}, SweepCase{120, true},
                                           SweepCase{144, true}, SweepCase{240, true}, SweepCase{30, false},
                                           SweepCase{60, false}, SweepCase{144, false}, SweepCase{240, false}),
                         [](const auto& test) {
                           return std::to_string(test.param.framesPerSecond) + "fps" +
                                  (test.param.byVelocity ? "ByVelocity" : "BySetPosition");
                         });

TEST_F(PhysicsTest, ABulletBesideAThinGateMissesIt) {
  wall("gate", 5.0f, 0.1f);
  bullet("shot", Vec3(2.2f, 0, 0));  // the gate spans x -2..2; the shot's edge is at 2.1
  world.advance(0.5f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTest, TwoMoversClosingOnEachOtherMeetMidway) {
  Rigidbody& left = bullet("left", Vec3(0, 0, -1), 100.0f);
  Rigidbody& right = bullet("right", Vec3(0, 0, 1), -100.0f);
  right.gameObject().getComponent<SphereCollider>()->isTrigger = true;
  left.gameObject().getComponent<SphereCollider>()->radius = 0.05f;
  steps(1);  // each moves 2 units: they cross at z = 0 and end 2 apart
  EXPECT_EQ(journal,
            (std::vector<std::string>{"left>enter:right", "right>enter:left", "left>exit:right", "right>exit:left"}));
}

// A ball of radius 0.5 crossing a still box of half size 1 along x, from x = -3
// to x = 3 in one step, at the given height and depth: its first touch through a
// face, past an edge and past a corner, where only a closed form lands exactly.
TEST(SweepTest, ABallMeetsABoxExactlyWhereItFirstTouchesIt) {
  struct Case {
    const char* name;
    float y, z, startX;
    bool touched;
    float time;  // of the first touch, 0..1 of the step
  };
  const Case cases[] = {
      {"face", 0.0f, 0.0f, -3.0f, true, 0.25f},                              // x = -1.5
      {"edge", 1.3f, 0.0f, -3.0f, true, (3.0f - 1.4f) / 6.0f},               // (|x| - 1)² + 0.3² = 0.5²
      {"corner", 1.3f, 1.2f, -3.0f, true, (3.0f - 1.0f - 0.34641f) / 6.0f},  // (|x| - 1)² + 0.3² + 0.2² = 0.5²
      {"past the corner", 1.3f, 1.45f, -3.0f, false, 0.0f},                  // inside the grown box, never touching
      {"starting inside", 0.0f, 0.0f, 0.5f, true, 0.0f},
  };
  const Shape box = boxShape(Vec3(0.0f), identityQuat(), Vec3(1.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shape ball = sphereShape(Vec3(3.0f, c.y, c.z), 0.5f);
    const SweepHit hit = sweep({Vec3(c.startX, c.y, c.z), ball, false}, {box.center, box, false});
    EXPECT_EQ(hit.touched, c.touched);
    if (c.touched) {
      EXPECT_NEAR(hit.time, c.time, 1e-5f);
    }
    EXPECT_FALSE(hit.atEnd);
  }
}

}  // namespace
}  // namespace engine::test
