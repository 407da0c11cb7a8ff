#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/pose.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sweep.h"

namespace engine {

namespace {

// An insertion sort: the lists are nearly in order already, so most items are
// passed over at the cost of one comparison.
template <class List>
void sortByLowZ(List&& list) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (!(list[i - 1].box.min.z > list[i].box.min.z)) continue;
    const auto item = list[i];
    std::size_t j = i;
    for (; j > 0 && list[j - 1].box.min.z > item.box.min.z; --j) list[j] = list[j - 1];
    list[j] = item;
  }
}

// The range check comes first because shifting by a negative amount, or by 32 and more, is
// undefined. Mask 5 (binary 101) lets layers 0 and 2 pass.
bool onLayers(int layer, int mask) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }

// Colliders and bodies that came to life before the physics did.
template <class Visit>
void forEachLive(GameObject& object, Visit visit) {
  if (object.isTemplate() || !object.activeSelf()) return;
  for (std::size_t i = 0; i < object.components().size(); ++i)
    if (object.components()[i]->isActiveAndEnabled()) visit(*object.components()[i]);
  for (GameObject* child : object.children()) forEachLive(*child, visit);
}

// A slot number alone does not identify a collider: a callback may free slot 3 and a new collider
// may take it. The serial kept with the pair then no longer matches, and the old pair counts as
// dead.
template <class Table>
bool isLive(const Table& table, int slot, std::uint32_t serial) {
  const auto& e = table[static_cast<std::size_t>(slot)];
  return e.collider && e.serial == serial;
}

// Whether two sets of settings are the same to the bit.
template <std::size_t N>
bool sameBits(const std::array<float, N>& a, const std::array<float, N>& b) {
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared, -0 and NaN included
  return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// Inserts or removes a slot in a list kept in slot order.
void enlist(std::vector<int>& slots, int slot) {
  slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
}
void delist(std::vector<int>& slots, int slot) { slots.erase(std::lower_bound(slots.begin(), slots.end(), slot)); }

}  // namespace

Physics::Physics(World& world) : world_(world) {
  world_.provide<Physics>(*this);
  for (GameObject* root : world_.roots())
    forEachLive(*root, [&](Component& c) {
      if (auto* collider = dynamic_cast<Collider*>(&c)) add(*collider);
      if (auto* collider = dynamic_cast<Collider2D*>(&c)) add(*collider);
      if (auto* body = dynamic_cast<Rigidbody*>(&c)) add(*body);
    });
}

Physics::~Physics() {
  if (World::current() == &world_) world_.removeSystem(*this);
}

// ---- membership ------------------------------------------------------------

template <class Table>
int Physics::takeSlot(Table& table, std::vector<int>& freeSlots) {
  // A reused slot is reset to defaults, so its entry starts as fresh with no cached state. Growing
  // the table can move it, so callers take references to entries only after this returns.
  if (freeSlots.empty()) {
    table.emplace_back();
    return static_cast<int>(table.size()) - 1;
  }
  const int slot = freeSlots.back();
  freeSlots.pop_back();
  table[static_cast<std::size_t>(slot)] = {};
  return slot;
}

void Physics::add(Collider& collider) {
  if (collider.slot_.registered()) return;
  const int slot = takeSlot(entries_, freeEntries_);
  Entry& e = entries_[static_cast<std::size_t>(slot)];
  e.collider = &collider;
  e.serial = nextSerial_++;
  e.object = &collider.gameObject();
  setBody(e, nearestBody(*e.object));
  collider.slot_.index = slot;
  fresh_.push_back(slot);
}

void Physics::remove(Collider& collider) {
  if (!collider.slot_.registered()) return;
  const int slot = collider.slot_.index;
  entries_[static_cast<std::size_t>(slot)].collider = nullptr;  // its bounds leave the lists at the next step
  freeEntries_.push_back(slot);
  collider.slot_.index = PhysicsSlot::kNone;
}

void Physics::add(Collider2D& collider) {
  if (collider.slot_.registered()) return;
  const int slot = takeSlot(entries2D_, freeEntries2D_);
  Entry2D& e = entries2D_[static_cast<std::size_t>(slot)];
  e.collider = &collider;
  e.serial = nextSerial_++;
  e.object = &collider.gameObject();
  e.body = nearestBody(*e.object);
  collider.slot_.index = slot;
  enlist(live2D_, slot);
}

void Physics::remove(Collider2D& collider) {
  if (!collider.slot_.registered()) return;
  entries2D_[static_cast<std::size_t>(collider.slot_.index)].collider = nullptr;
  freeEntries2D_.push_back(collider.slot_.index);
  delist(live2D_, collider.slot_.index);
  collider.slot_.index = PhysicsSlot::kNone;
}

void Physics::add(Rigidbody& body) {
  if (body.slot_.registered()) return;
  const int slot = takeSlot(bodies_, freeBodies_);
  bodies_[static_cast<std::size_t>(slot)].body = &body;
  bodies_[static_cast<std::size_t>(slot)].object = &body.gameObject();
  body.slot_.index = slot;
  enlist(liveBodies_, slot);
  refreshBodiesBelow(body.gameObject());
}

void Physics::remove(Rigidbody& body) {
  if (!body.slot_.registered()) return;
  bodies_[static_cast<std::size_t>(body.slot_.index)].body = nullptr;
  freeBodies_.push_back(body.slot_.index);
  delist(liveBodies_, body.slot_.index);
  body.slot_.index = PhysicsSlot::kNone;
  refreshBodiesBelow(body.gameObject());
}

// A body came or went: the colliders at and below its object, where they are active
// all the way down from it, look for theirs again. They are found by a walk down the
// object's tree, which costs what the tree holds, not what the whole level holds.
void Physics::refreshBodiesBelow(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  forEachLive(object, [&](Component& c) {
    if (auto* collider = dynamic_cast<Collider*>(&c); collider && collider->slot_.registered())
      setBody(entries_[static_cast<std::size_t>(collider->slot_.index)], nearestBody(c.gameObject()));
    else if (auto* flat = dynamic_cast<Collider2D*>(&c); flat && flat->slot_.registered())
      entries2D_[static_cast<std::size_t>(flat->slot_.index)].body = nearestBody(c.gameObject());
  });
}

void Physics::setBody(Entry& e, Rigidbody* body) {
  e.body = body;
  e.bodySlot = body ? body->slot_.index : PhysicsSlot::kNone;
}

// ---- the step ----------------------------------------------------------------

void Physics::physicsStep(float dt) {
  for (int slot : fresh_) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (!e.collider || !e.fresh) continue;
    e.now = e.collider->worldShape();
    e.from = e.now.center;
    e.shapeStamp = world_.poseClock();
    e.settings = e.collider->shapeSettings();
  }
  moveBodies(dt);
  sweepColliders();
  findPairs();
  diffPairs(lastPairs_, pairs_, changes_);
  for (int slot : fresh_) entries_[static_cast<std::size_t>(slot)].fresh = false;
  fresh_.clear();
  auto exit = [](Component& c, Collider& other) { c.onTriggerExit(other); };
  deliver(entries_, changes_.ended, exit);
  deliver(entries_, changes_.begun, [](Component& c, Collider& other) { c.onTriggerEnter(other); });
  deliver(entries_, changes_.passed, exit);

  findPairs2D();
  diffPairs(lastPairs2D_, pairs2D_, changes_);
  deliver(entries2D_, changes_.begun, [](Component& c, Collider2D& other) { c.onTriggerEnter2D(other); });
}

void Physics::moveBodies(float dt) {
  for (int slot : liveBodies_) {
    Body& entry = bodies_[static_cast<std::size_t>(slot)];
    entry.stampAfter = 0;
    Rigidbody* body = entry.body;
    if (!body->isKinematic && body->useGravity) body->velocity.y -= kGravity * dt;
    if (body->velocity == Vec3(0.0f)) continue;
    Vec3 offset = body->velocity * dt;
    if (!body->isKinematic) {
      const float y = worldPosition(body->gameObject()).y;
      if (y >= 0.0f && y + offset.y < 0.0f) {
        offset.y = -y;
        body->velocity.y = 0.0f;
      }
    }
    moveBody(entry, offset);
  }
}

// Moves the body's object by a world offset, taken into its parent's space through
// a cached frame that is read again only when the parent has moved.
void Physics::moveBody(Body& entry, Vec3 offset) {
  GameObject& object = *entry.object;
  Vec3 local = offset;
  if (const GameObject* parent = object.parent()) {
    if (entry.frameOf != parent || parent->chainStamp() > entry.frameStamp) {
      const Pose frame = worldPose(*parent);
      entry.frameOf = parent;
      entry.frameStamp = world_.poseClock();
      entry.toParent = glm::inverse(frame.rotation);
      entry.parentScale = frame.scale;
      entry.plainFrame = frame.rotation == identityQuat() && frame.scale == Vec3(1.0f);
    }
    const Vec3 s = entry.parentScale;
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return;
    if (!entry.plainFrame) local = (entry.toParent * offset) / s;
  }
  entry.offset = offset;
  entry.stampBefore = object.poseStamp();
  object.setLocalPosition(object.localPosition() + local);
  entry.stampAfter = object.poseStamp();
}

// Reads the collider's shape now: the one read last while nothing that places it
// and none of its settings have changed; moved along with its body when only the
// body's own move changed it; read afresh otherwise. True when it changed.
bool Physics::refreshShape(Entry& e) const {
  const ShapeSettings settings = e.collider->shapeSettings();
  if (!sameBits(settings, e.settings)) {
    e.settings = settings;
    e.now = e.collider->worldShape();
    return true;
  }
  // The chain is walked rather than asked for its kept stamp: a moving collider's
  // object is stamped again at every step, and an object whose chain stamp is kept
  // makes every change of its pose walk down its children to forget it.
  const Body* moved = e.bodySlot != PhysicsSlot::kNone ? &bodies_[static_cast<std::size_t>(e.bodySlot)] : nullptr;
  const GameObject* bodyObject = moved ? moved->object : nullptr;
  bool unchanged = true, onlyTheBody = moved && moved->stampAfter != 0;
  for (const GameObject* o = e.object; o; o = o->parent()) {
    if (o->poseStamp() <= e.shapeStamp) continue;
    unchanged = false;
    if (o != bodyObject || o->poseStamp() != moved->stampAfter || moved->stampBefore > e.shapeStamp)
      onlyTheBody = false;
  }
  if (unchanged) return false;
  if (onlyTheBody)
    e.now.center += moved->offset;
  else
    e.now = e.collider->worldShape();
  return true;
}

// Poses now, bounds around the whole move (read again only while the collider
// moves), and the broad phase's lists by low z. The lists are kept from one step
// to the next, so an insertion sort puts them back in order: their order changes
// little, and the still triggers do not move at all. A list that the sweep found
// still in order, and that nothing joined, is not sorted at all.
void Physics::sweepColliders() {
  switched_.clear();
  bool inOrder[kLists];
  std::size_t kept[kLists];
  for (int kind = 0; kind < kLists; ++kind) {
    inOrder[kind] = sweepListed(lists_[kind], kind);
    kept[kind] = lists_[kind].size();
  }
  for (const Bounds& b : switched_) {
    const int kind = listOf(entries_[static_cast<std::size_t>(b.slot)]);
    inOrder[kind] = false;
    lists_[kind].push_back(b);
  }
  for (int slot : fresh_) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (!e.collider || e.listed) continue;
    sweepCollider(e);
    e.listed = true;
    const int kind = listOf(e);
    inOrder[kind] = false;
    lists_[kind].push_back({e.swept, slot, e.serial});
  }
  for (int kind = 0; kind < kLists; ++kind)
    if (!inOrder[kind]) sortList(lists_[kind], kept[kind]);
}

// The kept part of a list is nearly in order and the part that joined this step is
// short: each is put in order on its own, then the two are merged, so colliders
// joining near the start of a long list cost one pass over it, not one each. The
// sorts and the merge keep equal items in the order they stood, as one insertion
// sort of the whole list would.
void Physics::sortList(std::vector<Bounds>& list, std::size_t kept) {
  const std::span<Bounds> all = list;
  sortByLowZ(all.first(kept));
  const std::span<Bounds> joined = all.subspan(kept);
  if (joined.empty()) return;
  sortByLowZ(joined);
  if (kept == 0 || !(all[kept - 1].box.min.z > joined.front().box.min.z)) return;
  merged_.resize(list.size());
  std::merge(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept), joined.begin(), joined.end(),
             merged_.begin(), [](const Bounds& x, const Bounds& y) { return x.box.min.z < y.box.min.z; });
  std::copy(merged_.begin(), merged_.end(), list.begin());
}

int Physics::listOf(const Entry& e) { return (e.body ? kWithBody : 0) | (e.collider->isTrigger ? kTrigger : 0); }

// Drops the colliders that left, sweeps the rest, and sets apart the ones that
// belong in another list now (a trigger no more, a body come or gone). A collider
// that stood still in the last step, and whose place and settings have not changed
// since, keeps its bounds as they are. True when the kept list is still in order by low z.
bool Physics::sweepListed(std::vector<Bounds>& list, int kind) {
  const std::uint64_t clock = world_.poseClock();
  const std::span<Entry> entries = entries_;  // the sweeps add and remove none
  const std::span<Bounds> listed = list;
  std::size_t kept = 0;
  float lastLowZ = -std::numeric_limits<float>::infinity();
  bool inOrder = true;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    Bounds& b = listed[i];
    Entry& e = entries[static_cast<std::size_t>(b.slot)];
    if (!e.collider || e.serial != b.serial) continue;
    if (e.moved || e.fresh || e.object->chainStamp() > e.shapeStamp ||
        !sameBits(e.collider->shapeSettings(), e.settings)) {
      sweepCollider(e);
      b.box = e.swept;
    } else {
      e.shapeStamp = clock;
    }
    if (listOf(e) != kind) {
      switched_.push_back(b);
      continue;
    }
    inOrder = inOrder && !(lastLowZ > b.box.min.z);
    lastLowZ = b.box.min.z;
    if (kept++ != i) listed[kept - 1] = b;
  }
  list.resize(kept);
  return inOrder;
}

void Physics::sweepCollider(Entry& e) {
  if (e.moved && !e.fresh) e.from = e.now.center;  // where the last step ended
  const bool changed = refreshShape(e);
  e.shapeStamp = world_.poseClock();
  if (changed || e.moved || e.fresh) {
    const Aabb end = bounds(e.now);
    const Vec3 back = e.from - e.now.center;
    e.swept = {glm::min(end.min, end.min + back), glm::max(end.max, end.max + back)};
  }
  e.moved = changed;
}

// Two colliders without bodies fail the second test, so bodyA != bodyB only has to reject two
// parts of the same body. A body against a collider with none passes, as null differs from it.
bool Physics::qualifies(GameObject* objectA, Rigidbody* bodyA, bool triggerA, GameObject* objectB, Rigidbody* bodyB,
                        bool triggerB) const {
  return (triggerA || triggerB) && (bodyA || bodyB) && objectA != objectB && bodyA != bodyB;
}

// Every candidate once. A pair needs a trigger and a body, so the lists that can
// never make one are not swept against each other: the still pickups of a level
// (triggers without a body) meet only what carries a body, never each other.
void Physics::findPairs() {
  pairs_.clear();
  const std::span<const Bounds> bodyTriggers = lists_[kWithBody | kTrigger];  // addPair changes no list
  for (std::size_t i = 0; i < bodyTriggers.size(); ++i) {
    const Bounds& a = bodyTriggers[i];
    for (std::size_t j = i + 1; j < bodyTriggers.size() && bodyTriggers[j].box.min.z <= a.box.max.z; ++j)
      if (touches(a.box, bodyTriggers[j].box)) addPair(a.slot, bodyTriggers[j].slot);
  }
  findPairs(bodyTriggers, lists_[kWithBody]);
  findPairs(bodyTriggers, lists_[kTrigger]);
  findPairs(bodyTriggers, lists_[0]);
  findPairs(lists_[kWithBody], lists_[kTrigger]);
}

// The candidates of two lists, each counted from whichever of the two starts lower along z.
void Physics::findPairs(std::span<const Bounds> first, std::span<const Bounds> second) {
  auto lowerBound = [](std::span<const Bounds> list, std::size_t from, float z, bool inclusive) {
    while (from < list.size() && (inclusive ? list[from].box.min.z < z : list[from].box.min.z <= z)) ++from;
    return from;
  };
  std::size_t from = 0;
  for (const Bounds& a : first) {  // of the second list, those starting at or above a's low z
    from = lowerBound(second, from, a.box.min.z, true);
    for (std::size_t j = from; j < second.size() && second[j].box.min.z <= a.box.max.z; ++j)
      if (touches(a.box, second[j].box)) addPair(a.slot, second[j].slot);
  }
  from = 0;
  for (const Bounds& b : second) {  // of the first list, those starting above b's low z
    from = lowerBound(first, from, b.box.min.z, false);
    for (std::size_t j = from; j < first.size() && first[j].box.min.z <= b.box.max.z; ++j)
      if (touches(b.box, first[j].box)) addPair(b.slot, first[j].slot);
  }
}

void Physics::addPair(int slotA, int slotB) {
  const Entry& a = entries_[static_cast<std::size_t>(slotA)];
  const Entry& b = entries_[static_cast<std::size_t>(slotB)];
  if (!qualifies(a.object, a.body, a.collider->isTrigger, b.object, b.body, b.collider->isTrigger)) return;
  const SweepHit hit = sweep({a.from, a.now, a.fresh}, {b.from, b.now, b.fresh});
  if (!hit.touched) return;
  const bool aFirst = a.serial < b.serial;
  pairs_.push_back({pairKey(a.serial, b.serial), aFirst ? slotA : slotB, aFirst ? slotB : slotA, hit.time, hit.atEnd});
}

// The boxes at the step's poses, read again only for colliders whose pose or
// settings changed since the last read, and every pair of them once.
void Physics::findPairs2D() {
  pairs2D_.clear();
  for (int slot : live2D_) {
    Entry2D& e = entries2D_[static_cast<std::size_t>(slot)];
    const BoxSettings settings = e.collider->boxSettings();
    if (e.boxKnown && e.object->chainStamp() <= e.boxStamp && sameBits(settings, e.settings)) continue;
    e.box = e.collider->worldBox();
    e.boxStamp = world_.poseClock();
    e.settings = settings;
    e.boxKnown = true;
  }
  for (std::size_t first = 0; first < live2D_.size(); ++first) {
    const int i = live2D_[first];
    const Entry2D& a = entries2D_[static_cast<std::size_t>(i)];
    for (std::size_t second = first + 1; second < live2D_.size(); ++second) {
      const int j = live2D_[second];
      const Entry2D& b = entries2D_[static_cast<std::size_t>(j)];
      if (!qualifies(a.object, a.body, a.collider->isTrigger, b.object, b.body, b.collider->isTrigger) ||
          !overlaps(a.box, b.box))
        continue;
      const bool aFirst = a.serial < b.serial;
      pairs2D_.push_back({pairKey(a.serial, b.serial), aFirst ? i : j, aFirst ? j : i, 0.0f});
    }
  }
}

// Each event goes to both objects and, for child colliders, their bodies' objects,
// and stops as soon as either collider has left the physics.
template <class Table, class Deliver>
void Physics::deliver(const Table& table, const std::vector<TriggerPair>& pairs, Deliver deliverOne) {
  for (const TriggerPair& pair : pairs) {
    const std::uint32_t serialA = lowSerial(pair.key), serialB = highSerial(pair.key);
    auto live = [&] { return isLive(table, pair.a, serialA) && isLive(table, pair.b, serialB); };
    if (!live()) continue;
    // Two objects and at most two body objects make four. The list is filled before the first
    // callback, so a body change inside one does not redirect the rest of this pair's events.
    GameObject* targets[4] = {};
    int others[4] = {};
    int count = 0;
    for (int side = 0; side < 2; ++side) {
      const auto& e = table[static_cast<std::size_t>(side == 0 ? pair.a : pair.b)];
      const int other = side == 0 ? pair.b : pair.a;
      targets[count] = e.object, others[count++] = other;
      if (e.body && &e.body->gameObject() != e.object) targets[count] = &e.body->gameObject(), others[count++] = other;
    }
    // The component count and live() are read again before every call, since a callback may add
    // components or take either collider out.
    for (int t = 0; t < count; ++t)
      for (std::size_t i = 0; i < targets[t]->components().size() && live(); ++i)
        deliverOne(*targets[t]->components()[i], *table[static_cast<std::size_t>(others[t])].collider);
  }
}

// ---- queries -------------------------------------------------------------------

void Physics::overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out) const {
  out.clear();
  const Shape probe = sphereShape(center, radius);
  const Aabb probeBounds = bounds(probe);
  for (const Entry& e : entries_) {
    if (!e.collider) continue;
    const Shape shape = e.collider->worldShape();
    if (touches(probeBounds, bounds(shape)) && overlaps(probe, shape)) out.push_back(e.collider);
  }
  // Table order is not joining order once slots are reused: slot 0 may hold serial 5 while slot 1
  // holds serial 2.
  std::sort(out.begin(), out.end(), [&](const Collider* x, const Collider* y) {
    return entries_[static_cast<std::size_t>(x->slot_.index)].serial <
           entries_[static_cast<std::size_t>(y->slot_.index)].serial;
  });
}

RaycastHit2D Physics::raycast2D(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
  const float length = glm::length(direction);
  // A unit direction makes hit distances world units: (3, 4) has length 5 and becomes (0.6, 0.8).
  // A zero direction stays zero instead of dividing by 0.
  const Vec2 unit = length > 0.0f ? direction / length : Vec2(0.0f);
  RaycastHit2D best;
  std::uint32_t bestSerial = 0;
  for (const Entry2D& e : entries2D_) {
    if (!e.collider || !onLayers(e.collider->layer(), layerMask)) continue;
    const std::optional<float> hit = rayHit(e.collider->worldBox(), origin, unit, distance);
    if (!hit) continue;
    // On equal distances the collider that joined first wins, whatever slot it has.
    if (best && (*hit > best.distance || (*hit == best.distance && e.serial > bestSerial))) continue;
    best = {e.collider, origin + unit * *hit, *hit};
    bestSerial = e.serial;
  }
  return best;
}

}  // namespace engine
