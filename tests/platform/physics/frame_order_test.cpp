// One frame of the World, every step noted as it happens: whatever a behaviour
// asks for during the frame lands in the step meant for it, and the steps run in
// the order the World promises (world.h): input, starts, fixed steps with their
// triggers, updates, tweens and delayed calls, timed calls, destructions and the
// scene load, rendering, then the frame's one save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/physics_fixture.h"
#include "platform/store/coalesced_store.h"
#include "platform/tween/tweens.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

// Notes the frame hooks: input at the frame's start, each physics step, rendering.
struct FrontEndNotes : System {
  Journal* journal = nullptr;
  void frameStart(const Clock&) override { journal->push_back("input"); }
  void physicsStep(float) override { journal->push_back("physics step"); }
  void render() override { journal->push_back("render"); }
};

// The store under the frame's saves: notes each write that reaches it.
struct NotedStore final : Store {
  Journal* journal = nullptr;
  MemoryStore inner;
  int getInt(std::string_view key, int defaultValue) const override { return inner.getInt(key, defaultValue); }
  void setInt(std::string_view key, int value) override { inner.setInt(key, value); }
  bool hasKey(std::string_view key) const override { return inner.hasKey(key); }
  bool save() override {
    journal->push_back("save");
    return inner.save();
  }
};

struct Gone : Behaviour<Gone> {
  Journal* journal = nullptr;
  void onDestroy() override { journal->push_back("destroy"); }
};

// Starts, updates once, and in that update asks for everything a frame carries
// out later: a delayed call, a timed call, a save, a destruction and a scene load.
struct Asker : Behaviour<Asker> {
  Journal* journal = nullptr;
  Store* saves = nullptr;
  GameObject* doomed = nullptr;
  bool asked = false;
  void start() override { journal->push_back("start"); }
  void fixedUpdate() override { journal->push_back("fixed update"); }
  void update() override {
    journal->push_back("update");
    if (asked) return;
    asked = true;
    Tweens::of(world()).delayedCall(*this, 0.0f, [j = journal] { j->push_back("delayed call"); });
    invoke([j = journal] { j->push_back("timed call"); }, 0.0f);
    saves->setInt("coins", 1);
    saves->save();
    world().destroy(*doomed);
    world().loadScene(1);
  }
};

struct FrameOrderTest : PhysicsTest {
  Tweens tweens;
  NotedStore disk;
  CoalescedStore saves{disk};
  FrontEndNotes notes;

  FrameOrderTest() {
    disk.journal = &journal;
    notes.journal = &journal;
    world.addSystem(saves);
    world.addSystem(tweens);
    world.provide<Tweens>(tweens);
    world.addSystem(notes);
    world.registerScene(1, [this](World&) { journal.push_back("scene 1 built"); });
  }
  ~FrameOrderTest() override {
    world.destroyAll();
    world.removeSystem(notes);
    world.removeSystem(tweens);
    world.removeSystem(saves);
  }
};

TEST_F(FrameOrderTest, OneFrameRunsEveryStepOnceInItsPlace) {
  loadScene(0, [&](World&) {
    wall("gate", 0.0f);
    bullet("shot", Vec3(0, 0, -0.05f), 1.0f);  // into the gate, and still in it
    GameObject& doomed = world.create("doomed");
    doomed.addComponent<Gone>().journal = &journal;
    auto& asker = world.create("asker").addComponent<Asker>();
    asker.journal = &journal;
    asker.saves = &saves;
    asker.doomed = &doomed;
  });
  journal.clear();

  world.step(2 * Clock::kFixedStep);

  EXPECT_EQ(journal,
            (Journal{"input", "start",                                                      //
                     "fixed update", "gate>enter:shot", "shot>enter:gate", "physics step",  // the first fixed step
                     "fixed update", "physics step",                                        // the second
                     "update", "delayed call", "timed call", "destroy",                     //
                     "scene 1 built", "render", "save"}));
}

}  // namespace
}  // namespace engine::test
