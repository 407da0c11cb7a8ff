/*
 * Checks that the program's own World connects physics, input and haptics: one held key steers a
 * moving shot through a trigger, and the results are read from the hit counter, the position and
 * the pulse count.
 */
#include <gtest/gtest.h>

#include "app/engine_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace engine {
namespace {

using EnginePhysics = SteppedEngineFixture;

struct Hits : Behaviour<Hits> {
  // Must be set before the first trigger, as the callback writes through it unchecked.
  int* count = nullptr;
  void onTriggerEnter(Collider&) override { ++*count; }
};

// Steers its object by the "Horizontal" axis and pulses once per frame it moves.
struct Steer : Behaviour<Steer> {
  void update() override {
    const float h = world().service<Input>().horizontal();
    if (h == 0.0f) return;
    gameObject().setPosition(gameObject().position() + Vec3(h, 0, 0));
    world().service<Haptics>().pulse(HapticKind::MediumImpact);
  }
};

TEST_F(EnginePhysics, TheProgramsWorldRunsPhysicsInputAndHaptics) {
  World& world = engine.world;
  int hits = 0;
  GameObject& gate = world.create("gate");
  gate.setPosition(Vec3(0, 0, 5));
  auto& volume = gate.addComponent<BoxCollider>();
  volume.size = Vec3(10, 10, 0.2f);
  volume.isTrigger = true;
  gate.addComponent<Hits>().count = &hits;
  GameObject& shot = world.create("shot");
  shot.addComponent<SphereCollider>().radius = 0.1f;
  Rigidbody& body = shot.addComponent<Rigidbody>();
  body.isKinematic = true;
  body.velocity = Vec3(0, 0, 50);
  shot.addComponent<Steer>();
  engine.input.setKey(Key::Right, true);
  // Half a second at 50 units/s carries the shot 25 units, well past the gate at z = 5, so one hit
  // means one report per crossing. It is also 30 frames of 1/60 s, with one pulse each.
  world.advance(0.5f);
  EXPECT_EQ(hits, 1);
  EXPECT_GT(shot.position().x, 0.0f);
  EXPECT_EQ(engine.haptics.count(HapticKind::MediumImpact), 30);
}

}  // namespace
}  // namespace engine
