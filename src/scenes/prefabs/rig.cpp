#include "scenes/prefabs/rig.h"

#include <string>

#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/world_text.h"
#include "rig/bonus_level_controller.h"
#include "rig/chase_camera.h"
#include "rig/player_controller.h"
#include "rig/run_cycle.h"
#include "rig/shoot_point.h"
#include "rig/shooting_mechanic.h"
#include "rig/spline_move.h"
#include "rig/take_feedback.h"
#include "scenes/prefabs/track_shapes.h"

namespace {

constexpr float kRunSpeed = 8.0f;     // units per second along the track
constexpr float kSteerGain = 1.4f;    // rig x per percent of screen width per second
constexpr float kGunSpacing = 0.36f;  // between the guns of one set
// The guns are held up at eye level, so the chase camera sees them over the
// head and shoulders; the bullets leave from their muzzles.
constexpr float kGunHeight = 1.55f;
constexpr float kGunForward = 0.55f;
constexpr float kGunScale = 0.65f;  // a model about one unit long becomes a big handgun
constexpr float kMuzzleForward = kGunForward + 0.5f * kGunScale;
constexpr float kSplitAngle = 8.0f;  // degrees each split point turns away

const engine::Vec4 kShirt{0.15f, 0.55f, 1.0f, 1.0f};
const engine::Vec4 kTrousers{0.18f, 0.2f, 0.35f, 1.0f};
const engine::Vec4 kSkin{1.0f, 0.78f, 0.6f, 1.0f};
const engine::Vec4 kCap{0.95f, 0.25f, 0.2f, 1.0f};
const engine::Vec4 kShoe{0.2f, 0.15f, 0.12f, 1.0f};

// x of gun g in a set of `guns`, centred on the character.
float gunX(int g, int guns) { return (static_cast<float>(g) - 0.5f * static_cast<float>(guns - 1)) * kGunSpacing; }

void shootPoint(engine::World& world, engine::GameObject& group, int g, int guns, bool straight, float yaw) {
  const std::string name = (straight ? "Straight" : "Split") + std::to_string(g + 1);
  engine::GameObject& point = makeChild(world, group, name, {gunX(g, guns), kGunHeight, kMuzzleForward});
  point.setLocalEulerAngles({0.0f, yaw, 0.0f});
  point.addComponent<ShootPoint>().straightShot = straight;
}

void buildGunSet(engine::World& world, ShootingMechanic& mechanic, engine::GameObject& guns, engine::GameObject& points,
                 int gunsInSet) {
  const std::string suffix = std::to_string(gunsInSet);
  engine::GameObject& set = makeChild(world, guns, "GunSet" + suffix, {0.0f, 0.0f, 0.0f});
  engine::GameObject& group = makeChild(world, points, "Points" + suffix, {0.0f, 0.0f, 0.0f});
  for (int g = 0; g < gunsInSet; ++g) {
    // An empty slot: the chosen gun's model is copied into it when the level starts.
    engine::GameObject& slot = makeChild(world, set, "Gun", {gunX(g, gunsInSet), kGunHeight, kGunForward});
    slot.setLocalScale(engine::Vec3(kGunScale));
    shootPoint(world, group, g, gunsInSet, true, 0.0f);
    shootPoint(world, group, g, gunsInSet, false, -kSplitAngle);
    shootPoint(world, group, g, gunsInSet, false, kSplitAngle);
  }
  const bool shown = gunsInSet == 1;
  set.setActive(shown);
  group.setActive(shown);
  mechanic.guns.emplace_back(set);
  mechanic.bulletShootPoints.emplace_back(group);
}

// A limb hanging from a pivot at its top, so it swings about the hip or the shoulder.
engine::GameObject& limb(engine::World& world, engine::GameObject& parent, const char* name, engine::Vec3 top,
                         float length, float thickness, engine::Vec4 color) {
  engine::GameObject& pivot = makeChild(world, parent, name, top);
  // The centre is half a length below the pivot: a leg of 0.58 hung at 0.62 has its middle at
  // 0.33. Turning the pivot swings the whole limb from its top.
  makeShape(world, pivot, "Shape", engine::Mesh::Capsule, {0.0f, -length * 0.5f, 0.0f},
            {thickness, length * 0.5f, thickness}, color);
  return pivot;
}

// The runner: legs, a chest with a head in a cap, arms reaching for the guns.
void buildFigure(engine::World& world, engine::GameObject& character) {
  engine::Animator& animator = character.addComponent<engine::Animator>();
  RunCycle& cycle = character.addComponent<RunCycle>();
  cycle.animator = animator;
  engine::GameObject& left = limb(world, character, "LeftLeg", {-0.14f, 0.62f, 0.0f}, 0.58f, 0.2f, kTrousers);
  engine::GameObject& right = limb(world, character, "RightLeg", {0.14f, 0.62f, 0.0f}, 0.58f, 0.2f, kTrousers);
  // The shoes hang on the pivots and not on the scaled capsules, so they swing with the legs but
  // keep their own proportions.
  for (engine::GameObject* leg : {&left, &right})
    makeShape(world, *leg, "Shoe", engine::Mesh::Cube, {0.0f, -0.6f, 0.06f}, {0.18f, 0.1f, 0.3f}, kShoe);
  cycle.leftLeg = left;
  cycle.rightLeg = right;
  // Holds the chest, head and arms but not the legs, so the run cycle can move the upper part
  // separately.
  engine::GameObject& upper = makeChild(world, character, "UpperBody", {0.0f, 0.0f, 0.0f});
  cycle.body = upper;
  makeShape(world, upper, "Body", engine::Mesh::Capsule, {0.0f, 0.98f, 0.0f}, {0.52f, 0.3f, 0.36f}, kShirt);
  makeShape(world, upper, "Head", engine::Mesh::Sphere, {0.0f, 1.55f, 0.0f}, {0.4f, 0.4f, 0.4f}, kSkin);
  makeShape(world, upper, "Cap", engine::Mesh::Sphere, {0.0f, 1.64f, -0.02f}, {0.43f, 0.26f, 0.43f}, kCap);
  makeShape(world, upper, "Visor", engine::Mesh::Cube, {0.0f, 1.66f, 0.2f}, {0.34f, 0.04f, 0.2f}, kCap);
  cycle.leftArm = limb(world, upper, "LeftArm", {-0.3f, 1.22f, 0.0f}, 0.5f, 0.14f, kShirt);
  cycle.rightArm = limb(world, upper, "RightArm", {0.3f, 1.22f, 0.0f}, 0.5f, 0.14f, kShirt);
  // Reads the arms back from the fields filled just above, so it has to come after both
  // assignments.
  for (engine::GameObject* arm : {cycle.leftArm.get(), cycle.rightArm.get()})
    makeShape(world, *arm, "Hand", engine::Mesh::Sphere, {0.0f, -0.52f, 0.0f}, {0.13f, 0.13f, 0.13f}, kSkin);
}

// Root and character shared by both rigs.
engine::GameObject& buildRunner(engine::World& world, engine::GameObject*& character) {
  engine::GameObject& rig = world.create("Player");
  rig.setTag("Player");
  engine::Rigidbody& body = rig.addComponent<engine::Rigidbody>();
  // SplineMove and the steering place the rig; the body must not be moved by forces or gravity as
  // well.
  body.isKinematic = true;
  body.useGravity = false;
  engine::CapsuleCollider& capsule = rig.addComponent<engine::CapsuleCollider>();
  capsule.radius = 0.35f;
  capsule.height = 1.6f;
  // Half the height, so the capsule stands on the root's origin instead of being centred on it.
  capsule.center = {0.0f, 0.8f, 0.0f};
  rig.addComponent<SplineMove>().initialSpeed = kRunSpeed;
  // Hands the character back through the reference parameter; callers start with null and may use
  // it only after this function returns.
  character = &makeChild(world, rig, "Character", {0.0f, 0.0f, 0.0f});
  buildFigure(world, *character);
  makeBlobShadow(world, rig, {1.0f, 0.8f});
  return rig;
}

// Made after the steering, so it follows this frame's drag rather than the last one's.
void addChaseCamera(engine::World& world, engine::GameObject& rig) {
  engine::GameObject& camera = world.create("MainCamera", &rig);
  camera.setTag(engine::Camera::kMainTag);
  camera.addComponent<engine::Camera>().fieldOfView = engine::kChaseFieldOfView;
  camera.addComponent<ChaseCamera>();
}

// The text of a gate taken stands over the head, in front of the guns.
void addTakeFeedback(engine::World& world, engine::GameObject& rig, engine::GameObject& character) {
  TakeFeedback& feedback = rig.addComponent<TakeFeedback>();
  engine::GameObject& text = makeChild(world, rig, "TakeText", {0.0f, 2.3f, 0.4f});
  engine::WorldText& label = text.addComponent<engine::WorldText>();
  label.size = 0.45f;
  text.setActive(false);
  feedback.label = &label;
  feedback.body = &character;
}

}  // namespace

engine::GameObject& buildRig(engine::World& world, const RigParts& parts) {
  engine::GameObject* character = nullptr;
  engine::GameObject& rig = buildRunner(world, character);
  rig.addComponent<PlayerController>().inputSpeed = kSteerGain;
  addChaseCamera(world, rig);
  addTakeFeedback(world, rig, *character);
  ShootingMechanic& mechanic = rig.addComponent<ShootingMechanic>();
  mechanic.upgradeGun = parts.gunStats;
  mechanic.character = character->getComponent<engine::Animator>();
  engine::GameObject& guns = makeChild(world, *character, "Guns", {0.0f, 0.0f, 0.0f});
  engine::GameObject& points = makeChild(world, *character, "ShootPoints", {0.0f, 0.0f, 0.0f});
  for (int set = 1; set <= kRigGunSets; ++set) buildGunSet(world, mechanic, guns, points, set);
  return rig;
}

engine::GameObject& buildBonusRig(engine::World& world) {
  engine::GameObject* character = nullptr;
  engine::GameObject& rig = buildRunner(world, character);
  BonusLevelController& steering = rig.addComponent<BonusLevelController>();
  steering.inputSpeed = kSteerGain;
  steering.character = character->getComponent<engine::Animator>();
  addChaseCamera(world, rig);
  addTakeFeedback(world, rig, *character);
  return rig;
}
