#pragma once
// A world with physics, and objects that note the trigger events they get.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/game_test.h"

namespace engine::test {

// Notes "receiver>enter:other" for every trigger callback of its object.
struct EventLog : Behaviour<EventLog> {
  std::vector<std::string>* journal = nullptr;
  void note(const char* what, const Component& other) {
    journal->push_back(gameObject().name() + ">" + what + ":" + other.gameObject().name());
  }
  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  void onTriggerEnter2D(Collider2D& other) override { note("enter2D", other); }
};

struct PhysicsTest : GameTest {
  Physics physics{world};
  std::vector<std::string> journal;

  PhysicsTest() { world.addSystem(physics); }

  ~PhysicsTest() override { world.destroyAll(); }  // the colliders leave while physics still exists

  GameObject& object(const char* name, Vec3 position, GameObject* parent = nullptr) {
    GameObject& o = world.create(name, parent);
    o.setPosition(position);
    o.addComponent<EventLog>().journal = &journal;
    return o;
  }

  // A thin trigger wall across the track: 4 wide, 4 high, `thickness` along z.
  BoxCollider& wall(const char* name, float z, float thickness = 0.1f) {
    auto& box = object(name, Vec3(0, 0, z)).addComponent<BoxCollider>();
    box.size = Vec3(4, 4, thickness);
    box.isTrigger = true;
    return box;
  }

  // A small sphere on a kinematic body flying along +z.
  Rigidbody& bullet(const char* name, Vec3 position, float speed = 50.0f) {
    GameObject& o = object(name, position);
    o.addComponent<SphereCollider>().radius = 0.1f;
    auto& body = o.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.velocity = Vec3(0, 0, speed);
    return body;
  }

  void steps(int count) {
    for (int i = 0; i < count; ++i) world.step(Clock::kFixedStep);
  }
};

}  // namespace engine::test
