/*
 * Drives a World through scene loads, single steps and longer advances, and checks when objects
 * come to life, run and go. Recorder components write each callback as "name.event" into the
 * fixture's journal, and the tests compare that list by exact order, by its last entry or by
 * count. Creation, enabling and disabling show up in the journal at once, while start, destruction
 * and queued scene loads wait for a step. Timer tests count in game time, which the clock's
 * timeScale stretches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace engine {
namespace {

// Records every callback it gets, tagged with its object's name.
struct Recorder : Behaviour<Recorder> {
  // note() uses this pointer unchecked, so it must be set before the first callback reaches the
  // component.
  std::vector<std::string>* journal = nullptr;
  void note(const char* what) { journal->push_back(gameObject().name() + "." + what); }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// World is built from log and random, so both are declared before it: members are constructed in
// this order and destroyed in reverse.
struct WorldTest : ::testing::Test {
  Log log;
  Random random{1};
  World world{log, random};
  std::vector<std::string> journal;

  // Built inside a batch, so the recorder is wired before its object comes to life.
  GameObject& recorded(const char* name, GameObject* parent = nullptr) {
    GameObject* o = nullptr;
    // Creation and enabling wait until the batch closes. Without it onCreate could run inside
    // addComponent, while journal is still null.
    world.batch([&] {
      o = &world.create(name, parent);
      o->addComponent<Recorder>().journal = &journal;
    });
    return *o;
  }
};

TEST_F(WorldTest, LoadCreatesAndEnablesEverythingBeforeAnyStart) {
  world.registerScene(0, [&](World&) {
    GameObject& a = recorded("a");
    recorded("b", &a);
  });
  world.loadSceneNow(0);
  // A step of 0.02 s is one whole physics period, so the fixed calls fall in this first frame,
  // ahead of the updates.
  world.step(0.02f);
  const std::vector<std::string> firstFrame(journal.begin(), journal.begin() + 8);
  EXPECT_EQ(firstFrame, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start",
                                                  "a.fixed", "b.fixed"}));
  EXPECT_EQ(journal.back(), "b.update");
}

TEST_F(WorldTest, ObjectMadeDuringAFrameStartsOnALaterFrameBeforeItsFirstUpdate) {
  struct Spawner : Behaviour<Spawner> {
    WorldTest* test = nullptr;
    bool done = false;
    void update() override {
      // Without this guard the second step would make another "late", and its entries would upset
      // the check on the last one.
      if (done) return;
      done = true;
      test->recorded("late");
    }
  };
  world.batch([&] { world.create("spawner").addComponent<Spawner>().test = this; });
  world.step(1.0f / 60);
  // The exact match shows both halves of the rule: an object made in update() is created and
  // enabled at once, but gets no start or update in that frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"late.create", "late.enable"}));
  world.step(1.0f / 60);
  EXPECT_EQ(journal[2], "late.start");
  EXPECT_EQ(journal.back(), "late.update");
}

TEST_F(WorldTest, DeactivatingAParentDisablesTheChildrenAndReactivatingEnablesThem) {
  GameObject* parent = nullptr;
  world.batch([&] {
    parent = &recorded("p");
    recorded("c", parent);
  });
  world.step(1.0f / 60);
  // Clearing drops the entries from setup and the first step, so the next check sees just what
  // setActive() causes.
  journal.clear();
  parent->setActive(false);
  // No step is needed here: the callbacks run inside setActive(), the parent's before the child's.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.disable", "c.disable"}));
  world.step(1.0f / 60);
  EXPECT_EQ(journal.size(), 2u) << "inactive objects get no updates";
  parent->setActive(true);
  EXPECT_EQ(journal.back(), "c.enable");
}

TEST_F(WorldTest, DestroyWaitsForTheEndOfTheFrameAndRefsNoticeIt) {
  GameObject* object = nullptr;
  world.batch([&] { object = &recorded("x"); });
  Ref<GameObject> ref = object;
  // destroy() only marks the object. The Ref still tests true until the step has finished, then
  // turns false by itself.
  world.destroy(*object);
  EXPECT_TRUE(ref);
  world.step(1.0f / 60);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal.back(), "x.destroy");
}

TEST_F(WorldTest, SceneLoadKeepsSurvivorsAndReplacesTheRest) {
  Ref<GameObject> kept, dropped;
  world.registerScene(0, [&](World& w) {
    kept = &w.create("kept");
    w.keepAcrossLoads(*kept);
    dropped = &w.create("dropped");
  });
  world.registerScene(1, [&](World& w) { w.create("next"); });
  world.loadSceneNow(0);
  // Unlike loadSceneNow(), this queues the load, so scene 0 stays active until the step below
  // ends.
  world.loadScene(1);
  EXPECT_EQ(world.activeScene(), 0) << "a load waits for the end of the frame";
  world.step(1.0f / 60);
  EXPECT_EQ(world.activeScene(), 1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_NE(world.find("next"), nullptr);
}

TEST_F(WorldTest, CopiesRemapReferencesInsideTheTreeAndKeepOutsideOnes) {
  struct Holder : Behaviour<Holder> {
    Ref<GameObject> inside, outside;
    // Both Refs are shown to the visitor, which is how a copy gets its references remapped: inside
    // must end up on the copy's own part, outside stays on the same outsider.
    void visitRefs(RefVisitor& v) override {
      v(inside);
      v(outside);
    }
  };
  GameObject& outsider = world.create("outsider");
  GameObject& prefab = world.createTemplate("prefab");
  GameObject& part = world.create("part", &prefab);
  Holder& h = prefab.addComponent<Holder>();
  h.inside = &part;
  h.outside = &outsider;

  GameObject& copy = world.instantiate(prefab, Vec3(1, 2, 3), identityQuat());
  Holder* twin = copy.getComponent<Holder>();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->inside.get(), copy.child(0));
  EXPECT_EQ(twin->outside.get(), &outsider);
  EXPECT_EQ(copy.position(), Vec3(1, 2, 3));
  // The template's own child is also called "part" and was made first, yet find() passes over it
  // and returns the copy's.
  EXPECT_EQ(world.find("part"), copy.child(0)) << "templates are not part of the scene";
}

TEST_F(WorldTest, APlacedTemplateComesToLifeWhereItStandsAsItsCopyWould) {
  struct PoseAtCreate : Behaviour<PoseAtCreate> {
    Vec3 seen{0.0f};
    void onCreate() override { seen = gameObject().position(); }
  };
  GameObject& prefab = world.createTemplate("prefab");
  GameObject& part = world.create("part", &prefab);
  // No batch is needed: components on a template get no callbacks until it is placed, so the
  // journal can be set after addComponent().
  for (GameObject* o : {&prefab, &part}) o->addComponent<Recorder>().journal = &journal;
  PoseAtCreate& pose = part.addComponent<PoseAtCreate>();
  // Made after the prefab, so the root order checked below shows that placing moves the prefab to
  // the end instead of keeping its older place.
  GameObject& later = world.create("later");

  GameObject& placed = world.placeTemplate(prefab, Vec3(1, 2, 3), identityQuat());
  EXPECT_EQ(&placed, &prefab) << "no copy";
  EXPECT_FALSE(part.isTemplate());
  EXPECT_EQ(journal, (std::vector<std::string>{"prefab.create", "prefab.enable", "part.create", "part.enable"}));
  EXPECT_EQ(pose.seen, Vec3(1, 2, 3)) << "placed before it comes to life";
  EXPECT_EQ(world.roots().back(), &placed) << "last among the roots, where a copy goes";
  EXPECT_EQ(world.roots().end()[-2], &later);
  EXPECT_EQ(world.find("part"), &part);
  world.step(1.0f / 60);
  // Entries 0 to 3 come from placing, so index 4 is the first one written by the step.
  EXPECT_EQ(journal[4], "prefab.start");
}

TEST_F(WorldTest, TimedCallsRunInGameTimeAndDieWithTheirObject) {
  struct Timer : Behaviour<Timer> {};
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  world.batch([&] {
    a = &world.create("a");
    b = &world.create("b");
  });
  int fired = 0;
  a->addComponent<Timer>().invoke([&] { ++fired; }, 1.0f);
  b->addComponent<Timer>().invoke([&] { fired += 10; }, 1.0f);
  // The object is gone after the first step, long before its call is due. Had the call survived,
  // fired would end at 11.
  world.destroy(*b);
  world.clock().timeScale = 0.5f;
  // At half speed 1.5 s is 0.75 s of game time, short of the 1 s delay. The further 0.6 s brings
  // it to 1.05 s.
  world.advance(1.5f);
  EXPECT_EQ(fired, 0);
  world.advance(0.6f);
  EXPECT_EQ(fired, 1);
}

TEST_F(WorldTest, TimedCallsDueInOneFrameRunInTheOrderTheyWereMade) {
  struct Timer : Behaviour<Timer> {};
  Timer& timer = world.create("timer").addComponent<Timer>();
  std::string order;
  timer.invoke([&] { order += "late "; }, 5.0f);
  world.step(0.1f);
  timer.invoke([&] { order += "a "; }, 0.3f);  // sooner than anything waiting
  timer.invoke([&] { order += "b "; }, 0.2f);
  world.step(0.1f);
  EXPECT_EQ(order, "");
  // Game time goes from 0.2 to 0.5 s, passing both "b" (due at 0.3) and "a" (due at 0.4). "a"
  // still runs first because it was made first, not because of its due time.
  world.step(0.3f);
  EXPECT_EQ(order, "a b ");
  world.advance(5.0f);
  EXPECT_EQ(order, "a b late ");
}

TEST_F(WorldTest, ACallbackDeclaredByABaseBetweenComponentAndTheClassIsCalled) {
  struct Stepper : Component {
    std::vector<std::string>* journal = nullptr;
    void fixedUpdate() override { journal->push_back("fixed"); }
  };
  // Stepped overrides start() alone and inherits fixedUpdate() from Stepper, so the World must
  // also find callbacks overridden in a base in between.
  struct Stepped : Behaviour<Stepped, Stepper> {
    void start() override { journal->push_back("start"); }
  };
  world.create("stepped").addComponent<Stepped>().journal = &journal;
  world.step(0.02f);
  world.step(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "fixed", "fixed"}));
}

TEST_F(WorldTest, PhysicsStepsFollowGameTime) {
  GameObject* o = nullptr;
  world.batch([&] { o = &recorded("o"); });
  world.clock().timeScale = 2.0f;
  world.advance(0.5f);
  // 0.5 s at double speed is 1 s of game time, and 50 steps in it make the physics period 0.02 s.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "o.fixed"), 50);
}

}  // namespace
}  // namespace engine
