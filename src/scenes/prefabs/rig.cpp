#include "scenes/prefabs/rig.h"

#include <string>

#include "guns/shoot_point.h"
#include "guns/shooting_mechanic.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "run/player_controller.h"
#include "run/player_controller_for_bnus_level.h"
#include "run/spline_move.h"
#include "scenes/prefabs/track_shapes.h"

namespace {

constexpr float kRunSpeed = 8.0f;      // units per second along the track
constexpr float kSteerGain = 1.2f;     // rig x per percent of screen width per second
constexpr float kGunSpacing = 0.22f;   // between the guns of one set
constexpr float kGunHeight = 1.25f;
constexpr float kSplitAngle = 8.0f;    // degrees each split point turns away

const engine::Vec4 kBody{0.35f, 0.75f, 0.35f, 1.0f};
const engine::Vec4 kMetal{0.25f, 0.25f, 0.3f, 1.0f};

// x of gun g in a set of `guns`, centred on the character.
float gunX(int g, int guns) { return (static_cast<float>(g) - 0.5f * static_cast<float>(guns - 1)) * kGunSpacing; }

void shootPoint(engine::World& world, engine::GameObject& group, int g, int guns, bool straight,
                float yaw) {
  const std::string name = (straight ? "Straight" : "Split") + std::to_string(g + 1);
  engine::GameObject& point = makeChild(world, group, name, {gunX(g, guns), kGunHeight, 0.45f});
  point.setLocalEulerAngles({0.0f, yaw, 0.0f});
  point.addComponent<Shoot_Point>().StraightShot = straight;
}

void buildGunSet(engine::World& world, Shooting_Mechanic& mechanic, engine::GameObject& guns,
                 engine::GameObject& points, int gunsInSet) {
  const std::string suffix = std::to_string(gunsInSet);
  engine::GameObject& set = makeChild(world, guns, "GunSet" + suffix, {0.0f, 0.0f, 0.0f});
  engine::GameObject& group = makeChild(world, points, "Points" + suffix, {0.0f, 0.0f, 0.0f});
  for (int g = 0; g < gunsInSet; ++g) {
    makeShape(world, set, "Gun", engine::Mesh::Cube, {gunX(g, gunsInSet), kGunHeight, 0.2f}, {0.1f, 0.12f, 0.5f},
              kMetal);
    shootPoint(world, group, g, gunsInSet, true, 0.0f);
    shootPoint(world, group, g, gunsInSet, false, -kSplitAngle);
    shootPoint(world, group, g, gunsInSet, false, kSplitAngle);
  }
  const bool shown = gunsInSet == 1;
  set.setActive(shown);
  group.setActive(shown);
  mechanic.Guns.emplace_back(set);
  mechanic.Bullet_Shoot_Points.emplace_back(group);
}

// Root and character shared by both rigs.
engine::GameObject& buildRunner(engine::World& world, engine::GameObject*& character) {
  engine::GameObject& rig = world.create("Player");
  rig.setTag("Player");
  engine::Rigidbody& body = rig.addComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  engine::CapsuleCollider& capsule = rig.addComponent<engine::CapsuleCollider>();
  capsule.radius = 0.35f;
  capsule.height = 1.6f;
  capsule.center = {0.0f, 0.8f, 0.0f};
  rig.addComponent<SplineMove>().initialSpeed = kRunSpeed;
  character = &makeChild(world, rig, "Character", {0.0f, 0.0f, 0.0f});
  character->addComponent<engine::Animator>();
  makeShape(world, *character, "Body", engine::Mesh::Capsule, {0.0f, 0.7f, 0.0f}, {0.6f, 0.7f, 0.6f}, kBody);
  return rig;
}

}  // namespace

engine::GameObject& buildRig(engine::World& world, const RigParts& parts) {
  engine::GameObject* character = nullptr;
  engine::GameObject& rig = buildRunner(world, character);
  rig.addComponent<PlayerController>().inputSpeed = kSteerGain;
  Shooting_Mechanic& mechanic = rig.addComponent<Shooting_Mechanic>();
  mechanic.Upgrade_Gun = parts.gunStats;
  mechanic.Dino = character->getComponent<engine::Animator>();
  engine::GameObject& guns = makeChild(world, *character, "Guns", {0.0f, 0.0f, 0.0f});
  engine::GameObject& points = makeChild(world, *character, "ShootPoints", {0.0f, 0.0f, 0.0f});
  for (int set = 1; set <= kRigGunSets; ++set) buildGunSet(world, mechanic, guns, points, set);
  return rig;
}

engine::GameObject& buildBonusRig(engine::World& world) {
  engine::GameObject* character = nullptr;
  engine::GameObject& rig = buildRunner(world, character);
  PlayerControllerForBnusLevel& steering = rig.addComponent<PlayerControllerForBnusLevel>();
  steering.inputSpeed = kSteerGain;
  steering.Dino = character->getComponent<engine::Animator>();
  return rig;
}
