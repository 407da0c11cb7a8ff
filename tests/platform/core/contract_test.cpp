#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

// The engine's contract checks: each forbidden call fails with a message that says
// what to call instead. Where checks are off (release builds) the same calls are
// refused and logged, and the World carries on.

namespace engine {
namespace {

struct Missing {};

// While it lives, every contract failure comes here instead of aborting: the
// messages are kept, and the call that broke the contract is refused.
class ContractRecorder {
 public:
  ContractRecorder() : before_(setContractHandler(&record)) { messages().clear(); }
  ~ContractRecorder() { setContractHandler(before_); }
  ContractRecorder(const ContractRecorder&) = delete;
  ContractRecorder& operator=(const ContractRecorder&) = delete;

  static std::vector<std::string>& messages() {
    static std::vector<std::string> kept;
    return kept;
  }

 private:
  static void record(std::string_view message, const char*, int) { messages().emplace_back(message); }
  ContractHandler before_;
};

// What the World said of a refused call: the contract failure where checks are on,
// the logged error elsewhere.
std::vector<std::string> refusals(const Log& log) {
  if (kAssertsOn) return ContractRecorder::messages();
  std::vector<std::string> errors;
  for (const LogLine& line : log.lines())
    if (line.level == LogLevel::Error) errors.push_back(line.text);
  return errors;
}

// Runs one forbidden call from inside a frame.
struct CallsInUpdate : Behaviour<CallsInUpdate> {
  std::function<void(World&)> call;
  void update() override {
    // The stored call is cleared before it runs, so it happens once even if update is entered
    // again.
    if (call) std::exchange(call, nullptr)(world());
  }
};

struct ForbiddenCase {
  std::string name;
  std::function<void(World&)> call;
  std::string inFrame;  // the start of the message
  std::string inBuild;
};

void PrintTo(const ForbiddenCase& c, std::ostream* out) { *out << c.name; }

class ForbiddenCall : public ::testing::TestWithParam<ForbiddenCase> {
 protected:
  Log log;
  Random random{1};
  World world{log, random};
  ContractRecorder recorder;

  void expectRefused(const std::string& refusal) {
    const std::vector<std::string> said = refusals(log);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said.front().find(refusal), std::string::npos) << said.front();
    EXPECT_FALSE(world.locked());
  }
};

TEST_P(ForbiddenCall, FromInsideAFrameIsRefusedWithTheCallToUseInstead) {
  world.registerScene(0, [](World& w) { w.create("scene object"); });
  world.loadSceneNow(0);
  world.create("caller").addComponent<CallsInUpdate>().call = GetParam().call;
  world.step(1.0f / 60);
  expectRefused(GetParam().inFrame);
  EXPECT_NE(world.find("scene object"), nullptr) << "nothing was freed under the frame";
}

// A scene builder is no place for them either: the scene it builds is half made.
TEST_P(ForbiddenCall, FromASceneBuilderIsRefusedAndTheSceneIsBuiltWhole) {
  const auto call = GetParam().call;
  world.registerScene(0, [call](World& w) {
    w.create("before");
    call(w);
    w.create("after");
  });
  world.loadSceneNow(0);
  expectRefused(GetParam().inBuild);
  EXPECT_EQ(world.activeScene(), 0);
  EXPECT_NE(world.find("before"), nullptr);
  EXPECT_NE(world.find("after"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    World, ForbiddenCall,
    ::testing::Values(ForbiddenCase{"LoadSceneNow", [](World& w) { w.loadSceneNow(0); },
                                    "loadSceneNow() called during a frame; call loadScene()",
                                    "loadSceneNow() called while a scene is being built; call loadScene()"},
                      ForbiddenCase{"DestroyAll", [](World& w) { w.destroyAll(); },
                                    "destroyAll() called during a frame; destroy() each object instead",
                                    "destroyAll() called while a scene is being built; destroy() each object instead"},
                      ForbiddenCase{"RegisterScene", [](World& w) { w.registerScene(0, [](World&) {}); },
                                    "registerScene() called during a frame; register every scene before",
                                    "registerScene() called while a scene is being built; register every scene before"},
                      ForbiddenCase{"Step", [](World& w) { w.step(1.0f / 60); }, "step() called from inside a frame",
                                    "step() called while a scene is being built; frames run once the build is done"}),
    [](const ::testing::TestParamInfo<ForbiddenCase>& test) { return test.param.name; });

struct ContractTest : ::testing::Test {
  Log log;
  Random random{1};
  World world{log, random};
};

TEST_F(ContractTest, ServiceNamesTheMissingTypeAndTheProvideCall) {
  // Not guarded by kAssertsOn: a missing service ends the process whether checks are on or off.
  // The .* admits a namespace or struct prefix before the type name.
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
  // The object goes at the end of a frame, so a step is needed before the Ref is stale.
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
    // The refused call leaves both links as they were: parent is still a root and child is still
    // under it.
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

// A System that writes down the hooks it runs, and may change the list of Systems
// from its frame-start hook.
struct Journaled : System {
  Journaled(std::string called, std::vector<std::string>& into) : name(std::move(called)), journal(into) {}
  void frameStart(const Clock&) override {
    journal.push_back(name + " start");
    if (onStart) std::exchange(onStart, nullptr)();
  }
  void timers(const Clock&) override { journal.push_back(name + " timers"); }
  std::string name;
  std::vector<std::string>& journal;
  std::function<void()> onStart;
};

// Adding Systems from a hook while the World walks its list used to move the list
// under the walk. Those added join at the end of the frame; one removed is called
// no more, at once.
TEST_F(ContractTest, ASystemHookMayAddAndRemoveSystems) {
  std::vector<std::string> journal;
  Journaled first{"first", journal}, doomed{"doomed", journal};
  std::vector<std::unique_ptr<Journaled>> added;
  world.addSystem(first);
  world.addSystem(doomed);
  first.onStart = [&] {
    for (int i = 0; i < 40; ++i) {  // enough to outgrow any room the list had
      added.push_back(std::make_unique<Journaled>("added", journal));
      world.addSystem(*added.back());
    }
    world.removeSystem(doomed);
  };
  world.step(1.0f / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"first start", "first timers"}));
  journal.clear();
  world.step(1.0f / 60);
  ASSERT_EQ(journal.size(), 2u + 2u * added.size());
  EXPECT_EQ(journal[0], "first start");
  EXPECT_EQ(journal[1], "added start");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "doomed start"), 0);
  for (const auto& system : added) world.removeSystem(*system);
}

TEST_F(ContractTest, ASecondLiveWorldFailsAndSaysToDestroyTheFirst) {
  const auto makeASecond = [&] {
    Log other;
    World second{other, random};
  };
  EXPECT_DEATH(makeASecond(),
               "a World was made while another is live; .*destroy the first World before making the next");
}

// An override that calls the one it overrides, as overrides often do, keeps its
// calls coming.
struct CallsTheBase : Behaviour<CallsTheBase> {
  int updates = 0, fixedUpdates = 0;
  void update() override {
    Component::update();
    ++updates;
  }
  void fixedUpdate() override {
    Component::fixedUpdate();
    ++fixedUpdates;
  }
};

TEST_F(ContractTest, AnOverrideCallingTheBaseUpdateIsStillUpdatedEveryFrame) {
  CallsTheBase& c = world.create("caller").addComponent<CallsTheBase>();
  world.advance(0.5f, 0.02f);
  EXPECT_EQ(c.updates, 25);
  EXPECT_EQ(c.fixedUpdates, 25);
}

TEST_F(ContractTest, TheHandlerHearsEachFailureAndTheDefaultComesBack) {
  {
    ContractRecorder recorder;
    contractBroken("call this instead", __FILE__, __LINE__);
    EXPECT_EQ(ContractRecorder::messages(), std::vector<std::string>{"call this instead"});
    EXPECT_DEATH(contractFatal("fatal all the same", __FILE__, __LINE__), "");
  }
  EXPECT_DEATH(contractBroken("back to the default", __FILE__, __LINE__),
               "engine contract broken: back to the default \\(.*contract_test.cpp:[0-9]+\\)");
}

}  // namespace
}  // namespace engine
