#pragma once
// The physics system: moves rigid bodies, finds trigger overlaps after every
// physics step and answers overlap and ray queries.
//
// Rules
//  - One Physics per World, made after the World: it provides itself
//    (World::provide<Physics>); the program adds it to the frame (World::addSystem,
//    first of the Systems in the program's FrameSystems), and it leaves the frame
//    itself if it goes first.
//  - Each step: bodies move (Rigidbody), then every collider is swept from its pose
//    at the last step to its pose now, whether a body or a setPosition moved it, so
//    a bullet crossing 1 unit per step never skips a volume 0.1 thick. A collider
//    that just joined is swept from where it joined.
//  - A trigger pair is two colliders of different bodies (or objects), at least one a
//    trigger and at least one with a Rigidbody on its object or an ancestor.
//  - Events: the pairs touching at some moment of this step are sorted and diffed
//    with the set touching at the end of the last step. First, pairs of that set no
//    longer touching now get onTriggerExit (in pair order); then new pairs get
//    onTriggerEnter in the order they were hit along the sweep; then those of them
//    that were passed right through within the step get onTriggerExit.
//    Each event goes to every component of both objects and, for a child collider,
//    of its body's object too, with the other collider.
//  - A collider that is switched off, deactivated or destroyed leaves its pairs
//    without exit events, and once it leaves inside a callback it gets no further
//    events in that step.
//  - 2D colliders follow the same rules with onTriggerEnter2D, at the step's poses.
//  - The broad phase sorts along z (a long track along z) and sweeps the bounds of
//    colliders with a body against those of the rest: two colliders that are not
//    triggers, or that have no body, are never a candidate. A steady-state step
//    allocates nothing.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/shape.h"
#include "platform/physics/shape_2d.h"
#include "platform/physics/trigger_pairs.h"

namespace engine {

class Rigidbody;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null when nothing was hit
  Vec2 point{0.0f};
  float distance = 0.0f;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics final : public System {
 public:
  static constexpr float kGravity = 9.81f;  // downward, units per second squared
  static constexpr int kAllLayers = ~0;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  explicit Physics(World& world);  // joins the frame; colliders already live join too
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Queries, at the poses of now.
  // Every collider (triggers included) that overlaps the sphere, in the order they joined.
  void overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out) const;
  // The nearest 2D collider (triggers included) on the layer mask that the ray meets
  // within distance; a zero direction finds a collider containing the origin.
  RaycastHit2D raycast2D(Vec2 origin, Vec2 direction, float distance = kUnlimited, int layerMask = kAllLayers) const;

  // The step, run by the World after the fixedUpdate calls.
  void physicsStep(float dt) override;

 private:
  // Membership, kept by the components themselves from onEnable and onDisable.
  friend class Collider;
  friend class Collider2D;
  friend class Rigidbody;
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Collider2D& collider);
  void remove(Collider2D& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);

  struct Entry {
    Collider* collider = nullptr;  // null while the slot is free
    std::uint32_t serial = 0;      // order of joining: pair keys and stable query order
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    int bodySlot = PhysicsSlot::kNone;  // the body's slot in bodies_
    Vec3 from{0.0f};                    // its centre at the last step
    Shape now;                          // its shape at this one
    std::uint64_t shapeStamp = 0;       // the World's pose clock when `now` was read
    ShapeSettings settings{};           // the collider's settings when `now` was read
    Aabb swept;                         // around the shape along its whole move
    bool fresh = true;                  // joined since the last step
    bool moved = true;                  // `now` changed in the last step: `from` and `swept` follow it
    bool listed = false;                // in one of the broad phase's lists
  };
  // A collider's swept bounds in the broad phase's compact lists; the serial tells
  // a collider that left from one that took its slot since.
  struct Bounds {
    Aabb box;
    int slot = 0;
    std::uint32_t serial = 0;
  };
  struct Entry2D {
    Collider2D* collider = nullptr;
    std::uint32_t serial = 0;
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    Box2D box;                   // at the last step's pose
    std::uint64_t boxStamp = 0;  // the World's pose clock when `box` was read
    BoxSettings settings{};      // the collider's settings when `box` was read
    bool boxKnown = false;       // read at least once
  };
  struct Body {
    Rigidbody* body = nullptr;            // null while the slot is free
    GameObject* object = nullptr;         // the body's
    Vec3 offset{0.0f};                    // how far this step moved it
    std::uint64_t stampBefore = 0;        // its object's pose stamp before this step's move
    std::uint64_t stampAfter = 0;         // and after it; 0 when it did not move
    const GameObject* frameOf = nullptr;  // the parent whose frame is cached below
    std::uint64_t frameStamp = 0;         // the World's pose clock when it was read
    Quat toParent = identityQuat();       // turns world offsets into the parent's space
    Vec3 parentScale{1.0f};               // and this scales them
    bool plainFrame = false;              // neither turns nor scales: world offsets are the parent's
  };

  template <class Table>
  static int takeSlot(Table& table, std::vector<int>& freeSlots);
  void refreshBodiesBelow(GameObject& object);
  void setBody(Entry& e, Rigidbody* body);
  void moveBodies(float dt);
  void moveBody(Body& entry, Vec3 offset);
  void sweepColliders();
  static int listOf(const Entry& e);  // which of lists_ the collider belongs in now
  bool sweepListed(std::vector<Bounds>& list, int kind);
  void sortList(std::vector<Bounds>& list, std::size_t kept);
  void sweepCollider(Entry& e);
  bool refreshShape(Entry& e) const;
  void findPairs();
  void findPairs(std::span<const Bounds> first, std::span<const Bounds> second);
  void addPair(int slotA, int slotB);
  void findPairs2D();
  bool qualifies(GameObject* objectA, Rigidbody* bodyA, bool triggerA, GameObject* objectB, Rigidbody* bodyB,
                 bool triggerB) const;
  template <class Table, class Deliver>
  void deliver(const Table& table, const std::vector<TriggerPair>& pairs, Deliver deliverOne);

  World& world_;
  std::uint32_t nextSerial_ = 1;
  std::vector<Entry> entries_;
  std::vector<int> freeEntries_;
  std::vector<int> fresh_;  // slots joined since the last step
  // Every collider's swept bounds by their low z, kept from step to step, in four
  // lists: with or without a body, trigger or not (kWithBody | kTrigger); and
  // those that belong in another list since this step.
  static constexpr int kTrigger = 1, kWithBody = 2, kLists = 4;
  std::vector<Bounds> lists_[kLists];
  std::vector<Bounds> switched_;
  std::vector<Bounds> merged_;  // a list merged with what joined it, before it is copied back
  std::vector<Entry2D> entries2D_;
  std::vector<int> freeEntries2D_;
  std::vector<int> live2D_;  // the slots of entries2D_ in use, in slot order
  std::vector<Body> bodies_;
  std::vector<int> freeBodies_;
  std::vector<int> liveBodies_;                 // the slots of bodies_ in use, in slot order
  std::vector<TriggerPair> pairs_, lastPairs_;  // this step's, and the last step's at its end
  std::vector<TriggerPair> pairs2D_, lastPairs2D_;
  PairChanges changes_;
};

}  // namespace engine
