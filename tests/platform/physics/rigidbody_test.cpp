/*
 * Checks how the physics moves rigid bodies: free fall and landing, motion by velocity, motion
 * under a turned and scaled parent, child colliders carried along, and bodies copied from a
 * template. Time passes in fixed steps of 0.02 s where the exact moment matters, and in whole
 * seconds elsewhere.
 */
#include "physics_fixture.h"

namespace engine::test {
namespace {

TEST_F(PhysicsTest, ANonKinematicBodyFallsAndLandsOnTheGround) {
  GameObject& crate = object("crate", Vec3(1, 5, 2));
  Rigidbody& body = crate.addComponent<Rigidbody>();
  steps(10);
  EXPECT_LT(crate.position().y, 5.0f);
  EXPECT_GT(crate.position().y, 0.0f);
  world.advance(2.0f);
  // The crate has no collider, so it is the object's own position that stops at height 0.
  EXPECT_EQ(crate.position(), Vec3(1, 0, 2));
  EXPECT_EQ(body.velocity, Vec3(0.0f)) << "it lands and rests";
}

TEST_F(PhysicsTest, BodiesMoveByVelocityAndOnlyFreeOnesFeelGravity) {
  struct Case {
    bool kinematic, gravity;
    Vec3 expected;
  };
  // Either setting alone keeps the body at height 4: kinematic with gravity on, or free with
  // gravity off.
  const Case cases[] = {{true, true, Vec3(1, 4, 0)}, {false, false, Vec3(1, 4, 0)}};
  for (const Case& c : cases) {
    GameObject& o = object("o", Vec3(0, 4, 0));
    Rigidbody& body = o.addComponent<Rigidbody>();
    body.isKinematic = c.kinematic;
    body.useGravity = c.gravity;
    body.velocity = Vec3(1, 0, 0);
    world.advance(1.0f);
    EXPECT_NEAR(o.position().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(o.position().y, c.expected.y, 1e-3f);
    world.destroy(o);
    world.step(0.0f);
  }
}

TEST_F(PhysicsTest, ABodyUnderAParentMovesInWorldSpace) {
  GameObject& pool = world.create("pool");
  pool.setPosition(Vec3(10, 0, 0));
  pool.setLocalScale(Vec3(2.0f));
  pool.setEulerAngles(Vec3(0, 90, 0));
  GameObject& shot = object("shot", Vec3(10, 1, 0), &pool);
  Rigidbody& body = shot.addComponent<Rigidbody>();
  body.isKinematic = true;
  // Under a parent turned by 90 degrees and scaled by 2, a velocity taken as local would carry the
  // shot 10 along x. It must go 5 along world z instead.
  body.velocity = Vec3(0, 0, 5);
  world.advance(1.0f);
  EXPECT_NEAR(shot.position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(shot.position().z, 5.0f, 1e-3f);

  pool.setEulerAngles(Vec3(0, 180, 0));  // the parent turns: its new frame is used
  pool.setLocalScale(Vec3(0.5f));
  // Read after the parent has changed, so that only the body's own motion is measured.
  const Vec3 turned = shot.position();
  world.advance(1.0f);
  const Vec3 moved = shot.position() - turned;
  EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
  EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
  EXPECT_NEAR(moved.z, 5.0f, 1e-3f);
}

TEST_F(PhysicsTest, CollidersBelowAMovingBodyTravelWithIt) {
  wall("gate", 3.0f);
  GameObject& rig = object("rig", Vec3(0, 0, 0));
  Rigidbody& body = rig.addComponent<Rigidbody>();
  body.isKinematic = true;
  body.velocity = Vec3(0, 0, 10);
  GameObject& arm = object("arm", Vec3(1.5f, 0, 1.0f), &rig);  // 1 ahead of the rig
  arm.setEulerAngles(Vec3(0, 30, 0));
  arm.addComponent<BoxCollider>().size = Vec3(0.2f);
  // The arm reaches 0.14 ahead of its centre, 1 ahead of the rig; the gate's face is at 2.95.
  steps(9);  // the rig at 1.8
  EXPECT_TRUE(journal.empty());
  steps(1);  // at 2.0
  // The arm has no body of its own, so the rig that carries the body hears of the contact too.
  EXPECT_EQ(journal, (std::vector<std::string>{"gate>enter:arm", "arm>enter:gate", "rig>enter:gate"}));
  steps(1);  // at 2.2 the arm has passed
  // The arm's rear, 3.2 - 0.14 = 3.06, is past the gate's back face at 3.05, so three exits follow
  // the three enters.
  EXPECT_EQ(journal.size(), 6u);
}

TEST_F(PhysicsTest, CopiesOfABodyAndItsColliderAreNewMembers) {
  wall("gate", 0.0f, 1.0f);
  GameObject& prefab = world.createTemplate("shot");
  prefab.addComponent<SphereCollider>();
  prefab.addComponent<Rigidbody>().isKinematic = true;
  prefab.addComponent<EventLog>().journal = &journal;
  world.instantiate(prefab, Vec3(0, 0, 0), identityQuat());
  world.instantiate(prefab, Vec3(0, 0, 0.2f), identityQuat());
  steps(1);
  // One enter for each copy and none for the template.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "gate>enter:shot"), 2);
}

}  // namespace
}  // namespace engine::test
