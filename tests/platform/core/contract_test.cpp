#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "platform/core/world.h"

// The engine's contract checks: each forbidden call fails with a message that says
// what to call instead. Where checks are off (release builds) the same calls are
// refused and logged, and the World carries on.

namespace engine {
namespace {

struct Missing {};

// Runs one forbidden call from inside a frame.
struct CallsInUpdate : Behaviour<CallsInUpdate> {
  std::function<void(World&)> call;
  void update() override {
    if (call) std::exchange(call, nullptr)(world());
  }
};

struct InFrameCase {
  std::string name;
  std::function<void(World&)> call;
  std::string refusal;  // a regular expression over the message
};

class ForbiddenInFrame : public ::testing::TestWithParam<InFrameCase> {
 protected:
  Log log;
  Random random{1};
  World world{log, random};

  void SetUp() override {
    world.registerScene(0, [](World& w) { w.create("scene object"); });
    world.loadSceneNow(0);
    world.create("caller").addComponent<CallsInUpdate>().call = GetParam().call;
  }
};

TEST_P(ForbiddenInFrame, FailsWithTheCallToUseInstead) {
  if (kAssertsOn) {
    EXPECT_DEATH(world.step(1.0f / 60), GetParam().refusal);
  } else {
    world.step(1.0f / 60);
    ASSERT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(std::regex_search(log.lines().back().text, std::regex(GetParam().refusal)));
    EXPECT_NE(world.find("scene object"), nullptr);  // nothing was freed under the frame
    EXPECT_FALSE(world.locked());
  }
}

INSTANTIATE_TEST_SUITE_P(
    World, ForbiddenInFrame,
    ::testing::Values(InFrameCase{"LoadSceneNow", [](World& w) { w.loadSceneNow(0); },
                                  "loadSceneNow\\(\\) called during a frame; call loadScene\\(\\)"},
                      InFrameCase{"DestroyAll", [](World& w) { w.destroyAll(); },
                                  "destroyAll\\(\\) called during a frame; destroy\\(\\) each object instead"},
                      InFrameCase{"RegisterScene", [](World& w) { w.registerScene(1, [](World&) {}); },
                                  "registerScene\\(\\) called during a frame; register every scene before"},
                      InFrameCase{"Step", [](World& w) { w.step(1.0f / 60); },
                                  "step\\(\\) called from inside a frame"}),
    [](const ::testing::TestParamInfo<InFrameCase>& test) { return test.param.name; });

struct ContractTest : ::testing::Test {
  Log log;
  Random random{1};
  World world{log, random};
};

TEST_F(ContractTest, ServiceNamesTheMissingTypeAndTheProvideCall) {
  EXPECT_DEATH(world.service<Missing>(),
               "World::service<.*Missing>\\(\\) found nothing; call world.provide<.*Missing>\\(...\\)");
}

TEST_F(ContractTest, ServiceReturnsWhatWasProvided) {
  Missing provided;
  world.provide(provided);
  EXPECT_EQ(&world.service<Missing>(), &provided);
}

TEST_F(ContractTest, UsingARefToADestroyedObjectSaysToTestItFirst) {
  Ref<GameObject> gone = &world.create("gone");
  world.destroy(*gone);
  world.step(1.0f / 60);
  if (!kAssertsOn) GTEST_SKIP() << "contract checks are off in this build";
  EXPECT_DEATH((void)gone->name(), "a Ref to an object that is gone was used; test it first");
}

TEST_F(ContractTest, ParentingAnObjectUnderItsOwnChildIsRefused) {
  GameObject& parent = world.create("parent");
  GameObject& child = world.create("child", &parent);
  if (kAssertsOn) {
    EXPECT_DEATH(parent.setParent(&child),
                 "setParent\\(\\) would put an object under its own child; move the child out");
  } else {
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
  }
}

TEST_F(ContractTest, PlacingWhatIsNoTemplateAtTheRootIsRefused) {
  GameObject& live = world.create("live");
  GameObject& prefab = world.createTemplate("prefab");
  GameObject& inner = world.create("inner", &prefab);
  for (GameObject* wrong : {&live, &inner}) {
    if (kAssertsOn) {
      EXPECT_DEATH(world.placeTemplate(*wrong),
                   "placeTemplate\\(\\) takes a template at the root; instantiate\\(\\) copies");
    } else {
      EXPECT_NE(&world.placeTemplate(*wrong), wrong) << "a copy instead";
      EXPECT_EQ(inner.parent(), &prefab);
    }
  }
}

}  // namespace
}  // namespace engine
