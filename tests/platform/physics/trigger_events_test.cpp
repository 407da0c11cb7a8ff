/*
 * Checks which trigger callbacks the physics step sends, to whom and in what order. The tests
 * place walls, bullets and plain objects through the PhysicsTest fixture, whose EventLog
 * components write each callback into one shared journal, then run fixed steps and compare that
 * journal. Most comparisons cover the whole list, so an extra, missing or reordered event fails
 * them. The journal keeps growing until a test clears it, which is why some clear it between
 * phases. A step lasts 0.02 s, so a bullet at its default speed of 50 covers one unit per step.
 */
#include "physics_fixture.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

TEST_F(PhysicsTest, ABodyEnteringAndLeavingATriggerTellsBothObjects) {
  wall("gate", 1.0f, 0.5f);
  bullet("shot", Vec3(0, 0, 0), 10.0f);  // reaches the gate after ~0.065 s, is past it by 0.15 s
  // The gate spans z 0.75 to 1.25. Five steps bring the shot to z = 1, inside it; ten more take it
  // to z = 3, well past.
  steps(5);
  EXPECT_EQ(journal, (Journal{"gate>enter:shot", "shot>enter:gate"}));
  steps(10);
  EXPECT_EQ(journal, (Journal{"gate>enter:shot", "shot>enter:gate", "gate>exit:shot", "shot>exit:gate"}));
}

// Events are expected when at least one side is a trigger and at least one side has a body; it
// does not matter which side brings which.
struct RuleCase {
  const char* name;
  bool moverHasBody, triggerHasBody, moverIsTrigger, triggerIsTrigger;
  bool expectEvents;
};

void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class RigidBodyRule : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RigidBodyRule, EventsNeedATriggerAndABody) {
  const RuleCase& c = GetParam();
  BoxCollider& zone = wall("zone", 0.5f, 1.0f);
  zone.isTrigger = c.triggerIsTrigger;
  if (c.triggerHasBody) zone.gameObject().addComponent<Rigidbody>().isKinematic = true;
  GameObject& mover = object("mover", Vec3(0, 0, -2));
  mover.addComponent<SphereCollider>().isTrigger = c.moverIsTrigger;
  if (c.moverHasBody) mover.addComponent<Rigidbody>().isKinematic = true;
  // The mover joins at z = -2, outside the zone that spans 0 to 1, so the move that follows is
  // what brings the two together.
  steps(1);
  mover.setPosition(Vec3(0, 0, 0.5f));
  steps(1);
  EXPECT_EQ(!journal.empty(), c.expectEvents) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidBodyRule,
                         ::testing::Values(RuleCase{"body on the mover", true, false, false, true, true},
                                           RuleCase{"body on the trigger", false, true, false, true, true},
                                           RuleCase{"bodies on both", true, true, false, true, true},
                                           RuleCase{"no body", false, false, false, true, false},
                                           RuleCase{"no body, both triggers", false, false, true, true, false},
                                           RuleCase{"no trigger", true, true, false, false, false},
                                           RuleCase{"trigger on the moving body", true, false, true, false, true}),
                         [](const auto& test) {
                           std::string name = test.param.name;
                           // GoogleTest accepts only letters, digits and underscores in a test
                           // name, so "no body, both triggers" becomes no_body__both_triggers. The
                           // cast is needed because isalnum is undefined for negative char values.
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// The capsule sits on the hull, but the body it belongs to is on the rig above. The gate is told
// once, with the hull as the other side, while hull and rig each get a callback.
TEST_F(PhysicsTest, AChildColliderReportsToItsOwnObjectAndToItsBodysObject) {
  wall("gate", 1.0f);
  GameObject& rig = object("rig", Vec3(0, 0, 0));
  rig.addComponent<Rigidbody>().useGravity = false;
  GameObject& hull = object("hull", Vec3(0, 0, 0), &rig);
  hull.addComponent<CapsuleCollider>().radius = 0.3f;
  steps(1);
  rig.setPosition(Vec3(0, 0, 1.0f));
  steps(1);
  EXPECT_EQ(journal, (Journal{"gate>enter:hull", "hull>enter:gate", "rig>enter:gate"}));
}

TEST_F(PhysicsTest, ABodySwitchedOffHandsTheCollidersBelowItToTheNextBodyUpAndTakesThemBack) {
  wall("gate", 1.0f);
  wall("far gate", 3.0f);
  GameObject& cart = object("cart", Vec3(0, 0, 0));
  cart.addComponent<Rigidbody>().useGravity = false;
  GameObject& arm = object("arm", Vec3(0, 0, 0), &cart);
  Rigidbody& armBody = arm.addComponent<Rigidbody>();
  armBody.useGravity = false;
  object("hand", Vec3(0, 0, 0), &arm).addComponent<SphereCollider>().radius = 0.1f;
  steps(1);
  // With the arm's body off, the nearest enabled body above the hand is the cart's, so the cart
  // hears of the next contact in the arm's place.
  armBody.setEnabled(false);
  cart.setPosition(Vec3(0, 0, 1.0f));
  steps(1);
  EXPECT_EQ(journal, (Journal{"gate>enter:hand", "hand>enter:gate", "cart>enter:gate"}));
  journal.clear();
  armBody.setEnabled(true);
  // The hand is still in the first gate when the arm's body returns. The exit goes to the arm
  // although the cart was told of the enter: the receiver is the body that owns the collider when
  // the event is sent.
  cart.setPosition(Vec3(0, 0, 3.0f));
  steps(1);
  EXPECT_EQ(journal, (Journal{"gate>exit:hand", "hand>exit:gate", "arm>exit:gate", "far gate>enter:hand",
                              "hand>enter:far gate", "arm>enter:far gate"}));
}

// Two still triggers that overlap make no pair until one of them takes a body,
// and the pair ends once it lets it go: a collider whose body comes or goes is
// swept against the colliders it can pair with from the next step on.
TEST_F(PhysicsTest, ABodyThatComesOrGoesPairsOrUnpairsTheStillTriggersItStandsIn) {
  wall("zone", 0.0f, 1.0f);
  GameObject& coin = object("coin", Vec3(0, 0, 0));
  coin.addComponent<SphereCollider>().isTrigger = true;
  steps(2);
  EXPECT_TRUE(journal.empty());
  Rigidbody& body = coin.addComponent<Rigidbody>();
  body.isKinematic = true;
  steps(1);
  EXPECT_EQ(journal, (Journal{"zone>enter:coin", "coin>enter:zone"}));
  journal.clear();
  // Only the body goes; the sphere stays live. The pair is therefore ended with exits, unlike in
  // SilentLeave, where the collider itself goes.
  body.setEnabled(false);
  steps(1);
  EXPECT_EQ(journal, (Journal{"zone>exit:coin", "coin>exit:zone"})) << "the pair no longer holds";
  journal.clear();
  body.setEnabled(true);
  steps(1);
  EXPECT_EQ(journal, (Journal{"zone>enter:coin", "coin>enter:zone"}));
}

// The two colliders overlap, one is a trigger and a body is present, so the shared body is the
// only reason for silence. The arm has no body of its own and falls under the rig's.
TEST_F(PhysicsTest, CollidersOfOneBodyNeverPairWithEachOther) {
  GameObject& rig = object("rig", Vec3(0, 0, 0));
  rig.addComponent<Rigidbody>().useGravity = false;
  rig.addComponent<BoxCollider>().isTrigger = true;
  object("arm", Vec3(0, 0, 0), &rig).addComponent<SphereCollider>();
  steps(2);
  EXPECT_TRUE(journal.empty());
}

enum class Leave { SwitchOff, Deactivate, Destroy };

void PrintTo(Leave leave, std::ostream* out) {
  *out << (leave == Leave::SwitchOff ? "SwitchOff" : leave == Leave::Deactivate ? "Deactivate" : "Destroy");
}

class SilentLeave : public PhysicsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(SilentLeave, AColliderThatGoesAwayGetsNoExit) {
  wall("gate", 0.0f, 1.0f);
  Rigidbody& shot = bullet("shot", Vec3(0, 0, 0), 0.0f);
  steps(1);
  // Exactly the two enters must be there, or the unchanged count at the end would prove nothing
  // about exits.
  ASSERT_EQ(journal.size(), 2u);
  GameObject& o = shot.gameObject();
  switch (GetParam()) {
    case Leave::SwitchOff:
      o.getComponent<SphereCollider>()->setEnabled(false);
      break;
    case Leave::Deactivate:
      o.setActive(false);
      break;
    case Leave::Destroy:
      world.destroy(o);
      break;
  }
  // A destruction is carried out late in a frame, so the object goes during these steps, not at
  // the call. Several steps also leave room for an exit that came late.
  steps(3);
  EXPECT_EQ(journal.size(), 2u) << "no exit for either side";
}

std::string leaveName(const ::testing::TestParamInfo<Leave>& info) {
  switch (info.param) {
    case Leave::SwitchOff:
      return "SwitchOff";
    case Leave::Deactivate:
      return "Deactivate";
    case Leave::Destroy:
      return "Destroy";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Ways, SilentLeave, ::testing::Values(Leave::SwitchOff, Leave::Deactivate, Leave::Destroy),
                         leaveName);

// Switching off drops the pair without an exit, so the journal holds two enters for each side with
// nothing between them.
TEST_F(PhysicsTest, AColliderSwitchedBackOnEntersAgain) {
  wall("gate", 0.0f, 1.0f);
  auto& sphere = *bullet("shot", Vec3(0, 0, 0), 0.0f).gameObject().getComponent<SphereCollider>();
  steps(1);
  sphere.setEnabled(false);
  steps(1);
  sphere.setEnabled(true);
  steps(1);
  EXPECT_EQ(journal, (Journal{"gate>enter:shot", "shot>enter:gate", "gate>enter:shot", "shot>enter:gate"}));
}

TEST_F(PhysicsTest, ATriggerResizedWhileLiveCoversItsNewSize) {
  BoxCollider& zone = wall("zone", 0.0f, 1.0f);
  bullet("shot", Vec3(0, 0, 2), 0.0f);
  steps(2);
  EXPECT_TRUE(journal.empty());
  // The size is a plain field written with no further call, so the step itself has to notice the
  // change. The zone grows from z -0.5..0.5 to -2..2 and now reaches the resting shot at z = 2.
  zone.size.z = 4.0f;
  steps(1);
  EXPECT_EQ(journal, (Journal{"zone>enter:shot", "shot>enter:zone"}));
}

TEST_F(PhysicsTest, AColliderTurnedIntoATriggerAndBackEntersThenLeaves) {
  BoxCollider& zone = wall("zone", 0.0f, 1.0f);
  zone.isTrigger = false;
  bullet("shot", Vec3(0, 0, 0), 0.0f);
  steps(2);
  EXPECT_TRUE(journal.empty()) << "two solid colliders make no pair";
  zone.isTrigger = true;
  steps(1);
  EXPECT_EQ(journal, (Journal{"zone>enter:shot", "shot>enter:zone"}));
  journal.clear();
  // The colliders still overlap and the shot still has its body, but without a trigger the pair no
  // longer qualifies. Both sides are live, so both get an exit.
  zone.isTrigger = false;
  steps(1);
  EXPECT_EQ(journal, (Journal{"zone>exit:shot", "shot>exit:zone"}));
}

TEST_F(PhysicsTest, AColliderSwitchedOffAndOnWithinOneFrameEntersOnce) {
  wall("gate", 0.0f, 1.0f);
  auto& sphere = *bullet("shot", Vec3(0, 0, 0), 0.0f).gameObject().getComponent<SphereCollider>();
  steps(1);
  journal.clear();
  // No step runs while the sphere is off, yet it counts as newly joined and enters again. Toggling
  // twice must not double the event, and the second step below must not repeat it.
  for (int i = 0; i < 2; ++i) {
    sphere.setEnabled(false);
    sphere.setEnabled(true);
  }
  steps(2);
  EXPECT_EQ(journal, (Journal{"gate>enter:shot", "shot>enter:gate"}));
}

// A gate that consumes the bullets it catches, as the game's gates do.
struct Consumer : Behaviour<Consumer> {
  // This switches the other object off in the middle of event delivery, so events still due to it
  // in the same step have to be dropped.
  void onTriggerEnter(Collider& other) override { other.gameObject().setActive(false); }
};

TEST_F(PhysicsTest, ABulletConsumedByTheFirstGateDoesNotHitTheNextInTheSameStep) {
  // The far gate is made first, so only the order along the path can put the near one ahead. The
  // shot's own enter is absent too: the gate is told first and has switched the shot off by then.
  wall("far", 0.6f).gameObject().addComponent<Consumer>();
  wall("near", 0.4f).gameObject().addComponent<Consumer>();
  bullet("shot", Vec3(0, 0, 0));  // crosses both gates in its first step
  steps(3);
  EXPECT_EQ(journal, (Journal{"near>enter:shot"}));
}

TEST_F(PhysicsTest, ASweepAcrossSeveralVolumesEntersThemInPathOrder) {
  // Made far to near, so the order of joining is the reverse of the path.
  wall("third", 0.9f);
  wall("second", 0.55f);
  wall("first", 0.2f);
  // The shot travels from z = 0 to 1 and ends with its edge at 0.9, still inside the third gate,
  // which spans 0.85 to 0.95. It is clear of the first gate at 0.35, before touching the second at
  // 0.4, yet the enters of the step all come ahead of the exits of gates passed through.
  bullet("shot", Vec3(0, 0, 0));
  steps(1);
  Journal seen;
  // Keeps the lines that start with the shot's name, since the gates write their own events into
  // the same journal.
  for (const std::string& line : journal)
    if (line.rfind("shot>", 0) == 0) seen.push_back(line);
  EXPECT_EQ(seen, (Journal{"shot>enter:first", "shot>enter:second", "shot>enter:third", "shot>exit:first",
                           "shot>exit:second"}))
      << "the two gates passed right through are left within the step";
}

TEST_F(PhysicsTest, LeavingOneZoneIsReportedBeforeEnteringTheNext) {
  wall("zoneA", 0.5f, 1.0f);
  wall("zoneB", 1.6f, 1.0f);
  GameObject& rig = object("rig", Vec3(0, 0, 0.5f));
  rig.addComponent<Rigidbody>().isKinematic = true;
  rig.addComponent<SphereCollider>().radius = 0.05f;
  steps(1);
  journal.clear();
  // The contact with zoneA dates from an earlier step, so its exit comes before the new enter.
  // That differs from a volume entered and left within one step, whose exit follows the enters.
  rig.setPosition(Vec3(0, 0, 1.6f));
  steps(1);
  EXPECT_EQ(journal, (Journal{"zoneA>exit:rig", "rig>exit:zoneA", "zoneB>enter:rig", "rig>enter:zoneB"}));
}

TEST_F(PhysicsTest, APooledBulletIsSweptFromWhereItIsSwitchedOnNotFromWhereItWas) {
  wall("gate", 5.0f);
  Rigidbody& shot = bullet("shot", Vec3(0, 0, 10), 0.0f);
  steps(1);
  shot.gameObject().setActive(false);
  steps(1);
  // Moved while inactive and then switched on, the shot starts its sweep at z = 0. A sweep from
  // its old place at z = 10 would cross the gate at 5 and report it.
  shot.gameObject().setPosition(Vec3(0, 0, 0));
  shot.gameObject().setActive(true);
  steps(1);
  EXPECT_TRUE(journal.empty()) << "the jump back to the muzzle crosses no gate";
}

TEST_F(PhysicsTest, TwoDimensionalTriggersFollowTheBodyRule) {
  auto zone = [&](const char* name, float x) -> BoxCollider2D& {
    auto& box = object(name, Vec3(x, 0, 0)).addComponent<BoxCollider2D>();
    box.isTrigger = true;
    return box;
  };
  zone("2X", 0.0f);
  zone("4X", 3.0f);
  GameObject& needle = object("needle", Vec3(-3, 0, 0));
  needle.addComponent<BoxCollider2D>().size = Vec2(0.2f, 2.0f);
  // This box shares its centre with 4X from the start, so its silence comes from the missing body
  // and not from distance.
  GameObject& bodiless = object("bodiless", Vec3(3, 0, 0));
  bodiless.addComponent<BoxCollider2D>();
  needle.addComponent<Rigidbody>().isKinematic = true;
  steps(1);
  EXPECT_TRUE(journal.empty()) << "the bodiless box in 4X stays silent";
  needle.setPosition(Vec3(0.3f, 0, 0));
  // The needle stays in 2X for both steps, and the enter must be reported only once.
  steps(2);
  EXPECT_EQ(journal, (Journal{"2X>enter2D:needle", "needle>enter2D:2X"}));
}

}  // namespace
}  // namespace engine::test
