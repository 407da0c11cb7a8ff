#include "platform/physics/sweep.h"

#include <string>
#include <vector>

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

void PrintTo(const SweepCase& c, std::ostream* out) {
  *out << c.framesPerSecond << " fps, " << (c.byVelocity ? "moved by its velocity" : "moved by setPosition");
}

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
// A ball that ends its step within its radius of a box's face, its centre short
// of the face, on a path that crosses a power of two along z: the step that
// brings it into the box must tell of it, not the one after. Each case rounds
// the touch a little before the moment the sweep starts looking at.
struct FaceCase {
  Vec3 from;  // the ball's centre when it joins
  float speed, radius;
  float face, halfDepth;  // the box's near face along z, and half its depth
};

void PrintTo(const FaceCase& c, std::ostream* out) {
  *out << "from (" << c.from.x << ", " << c.from.y << ", " << c.from.z << ") at " << c.speed << ", radius " << c.radius
       << ", face " << c.face << ", half depth " << c.halfDepth;
}

class BallEndingAtAFace : public PhysicsTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(BallEndingAtAFace, EntersInTheStepThatBringsItIn) {
  const FaceCase& c = GetParam();
  BoxCollider& box = object("box", Vec3(0, 1, c.face + c.halfDepth)).addComponent<BoxCollider>();
  box.size = Vec3(1.4f, 2.0f, 2.0f * c.halfDepth);
  box.isTrigger = true;
  GameObject& ball = object("ball", c.from);
  ball.addComponent<SphereCollider>().radius = c.radius;
  Rigidbody& body = ball.addComponent<Rigidbody>();
  body.isKinematic = true;
  body.velocity = Vec3(0, 0, c.speed);
  steps(1);
  ASSERT_LT(ball.position().z, c.face) << "the centre stops short of the face";
  ASSERT_GT(ball.position().z + c.radius, c.face + 1e-3f) << "within its radius of it";
  EXPECT_EQ(journal, (std::vector<std::string>{"box>enter:ball", "ball>enter:box"}));
}

INSTANTIATE_TEST_SUITE_P(
    PowersOfTwo, BallEndingAtAFace,
    ::testing::Values(
        FaceCase{{-0.2202049f, 1.0708185f, 7.2654953f}, 42.754124f, 0.20458163f, 8.241905f, 0.04569959f},
        FaceCase{{0.24009913f, 1.0792344f, 14.825668f}, 66.86299f, 0.08755273f, 16.23667f, 0.07935831f},
        FaceCase{{-0.07285547f, 1.1497688f, 15.849531f}, 10.802548f, 0.25961846f, 16.111563f, 0.08217155f},
        FaceCase{{0.0737232f, 0.62811303f, 63.590176f}, 24.538954f, 0.42598987f, 64.172714f, 0.02888561f},
        FaceCase{{0.15955269f, 1.1526384f, 127.82134f}, 15.104197f, 0.10689679f, 128.17593f, 0.42427579f},
        FaceCase{{-0.26115003f, 0.78780896f, 255.66826f}, 38.307682f, 0.18371673f, 256.57498f, 0.04003094f},
        FaceCase{{0.21954769f, 1.2360998f, 511.36118f}, 62.827587f, 0.14190963f, 512.68683f, 0.29741076f},
        FaceCase{{-0.13512346f, 1.5507929f, 1023.6883f}, 73.123436f, 0.27000672f, 1025.1588f, 0.11524838f}),
    [](const auto& test) {
      return "AtZ" + std::to_string(static_cast<int>(test.param.face)) + "Radius" +
             std::to_string(static_cast<int>(test.param.radius * 100.0f));
    });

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
