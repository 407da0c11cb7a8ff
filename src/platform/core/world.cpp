#include "platform/core/world.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace engine {

namespace {

// The World made last; isAlive() asks only this one, so once it is cleared every Ref reads as
// gone.
World* currentWorld = nullptr;
std::uint32_t lastSerial = 0;

// Slack for sums of time: rounding can leave a sum a hair short of its mark, which would push a
// step or call into the next frame.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// Originals of one kind and their copies: filled in copy order, sorted by
// original once the tree is copied, then searched.
template <class T>
class CopyTable {
 public:
  std::vector<std::pair<const T*, T*>> pairs;

  void sort() {
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
  }
  T* find(const T* original) const {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), original,
                               [](const auto& entry, const T* key) { return std::less<>()(entry.first, key); });
    return it != pairs.end() && it->first == original ? it->second : nullptr;
  }
};

// Maps the originals of a copied tree onto their copies.
class CopyMap final : public RefVisitor {
 public:
  CopyTable<GameObject> objects;
  CopyTable<Component> components;

  void clear() {
    objects.pairs.clear();
    components.pairs.clear();
  }
  void sort() {
    objects.sort();
    components.sort();
  }
  GameObject* mapObject(const GameObject* original) override { return objects.find(original); }
  Component* mapComponent(const Component* original) override { return components.find(original); }
};

World* World::current() { return currentWorld; }

std::size_t World::nextServiceId() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

// Refs, tweens and physics find the objects of the one live World: a second one
// would turn every Ref into the first null for good.
World::World(Log& log, Random& random) : log_(log), random_(random), serial_(++lastSerial) {
  ENGINE_CHECK(!currentWorld,
               "a World was made while another is live; Refs and services know one World at a time: "
               "destroy the first World before making the next");
  currentWorld = this;
  publishSlots();
}

World::~World() {
  // Objects go without callbacks here: the systems they would call may be gone.
  // An orderly shutdown calls destroyAll() first.
  if (currentWorld != this) return;
  currentWorld = nullptr;
  detail::liveSlots = {};
}

void World::destroyAll() {
  if (refusedInFrame("destroyAll() called during a frame; destroy() each object instead, "
                     "which the World carries out at the end of the frame") ||
      refusedInBuild("destroyAll() called while a scene is being built; destroy() each object instead, "
                     "which the World carries out at the end of the frame"))
    return;
  for (GameObject* root : std::vector<GameObject*>(roots_))
    if (get(root->id_)) destroyNow(*root);
}

// A call that must not run inside a frame: breaks the contract where checks are on,
// else logs the refusal, and tells the caller to return.
bool World::refusedInFrame(std::string_view refusal) const { return locked_ && refuse(refusal); }

// The same for a call made from a scene builder or a batch, outside a frame: the
// scene being built is half made.
bool World::refusedInBuild(std::string_view refusal) const { return building_ > 0 && refuse(refusal); }

bool World::refuse(std::string_view refusal) const {
  ENGINE_ASSERT(false, refusal);
  log_.error(std::string(refusal));
  return true;
}

// ---- objects -------------------------------------------------------------

GameObject& World::newObject(std::string name, GameObject* parent) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    generations_.push_back(1);
    publishSlots();
  }
  slots_[index].reset(new GameObject(*this, std::move(name)));
  GameObject& object = *slots_[index];
  object.id_ = {serial_, index, generations_[index]};
  object.parent_ = parent;
  object.template_ = parent && parent->template_;
  if (parent)
    parent->children_.push_back(&object);
  else
    roots_.push_back(&object);
  return object;
}

// Inside a batch the launch waits for the batch to end. Otherwise the object launches at once,
// unless its parent is still dormant; then it stays dormant and is launched along with the parent.
GameObject& World::create(std::string name, GameObject* parent) {
  GameObject& object = newObject(std::move(name), parent);
  if (building_ > 0)
    pendingLaunch_.push_back(object.id_);
  else if (!parent || parent->launched_)
    launch(object);
  return object;
}

GameObject& World::createTemplate(std::string name, GameObject* parent) {
  GameObject& object = newObject(std::move(name), parent);
  object.template_ = true;
  return object;
}

GameObject& World::copyTree(const GameObject& original, GameObject* parent, CopyMap& map) {
  GameObject& copy = newObject(original.name_, parent);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.localPosition_ = original.localPosition_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  map.objects.pairs.emplace_back(&original, &copy);
  copy.components_.reserve(original.components_.size());
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> twin = component->clone();
    twin->owner_ = &copy;
    map.components.pairs.emplace_back(component.get(), twin.get());
    copy.components_.push_back(std::move(twin));
  }
  copy.children_.reserve(original.children_.size());
  for (const GameObject* child : original.children_) copyTree(*child, &copy, map);
  return copy;
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
  // The spare map keeps its tables' room from copy to copy; a copy made while
  // another is mapped takes a map of its own.
  std::unique_ptr<CopyMap> map = spareCopyMap_ ? std::move(spareCopyMap_) : std::make_unique<CopyMap>();
  map->clear();
  GameObject& copy = copyTree(original, parent, *map);
  map->sort();
  for (auto& [from, to] : map->components.pairs) to->visitRefs(*map);
  spareCopyMap_ = std::move(map);
  if (building_ > 0)
    pendingLaunch_.push_back(copy.id_);
  else if (!copy.template_ && (!parent || parent->launched_))
    launch(copy);
  return copy;
}

GameObject& World::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
  // Place the copy before it comes to life, so its onCreate sees its real pose.
  ++building_;
  // The raised counter makes this call queue the copy instead of launching it.
  GameObject& copy = instantiate(original, parent);
  copy.setPosition(position);
  copy.setRotation(rotation);
  --building_;
  // Within an outer batch the counter is still above zero here, and the copy waits for that batch.
  if (building_ == 0) launchPending();
  return copy;
}

GameObject& World::placeTemplate(GameObject& prefab) {
  ENGINE_ASSERT(prefab.template_ && !prefab.parent_,
                "placeTemplate() takes a template at the root; instantiate() copies anything else");
  if (!prefab.template_ || prefab.parent_) return instantiate(prefab);
  markLive(prefab);
  detachRoot(prefab);  // last among the roots, where its copy would have gone
  attachRoot(prefab);
  if (building_ > 0)
    pendingLaunch_.push_back(prefab.id_);
  else
    launch(prefab);
  return prefab;
}

GameObject& World::placeTemplate(GameObject& prefab, Vec3 position, Quat rotation) {
  ++building_;
  GameObject& placed = placeTemplate(prefab);
  placed.setPosition(position);
  placed.setRotation(rotation);
  --building_;
  if (building_ == 0) launchPending();
  return placed;
}

void World::markLive(GameObject& object) {
  object.template_ = false;
  for (GameObject* child : object.children_) markLive(*child);
}

// Only queues the object, which stays usable until flushDestroyed() runs in step(); the flag makes
// repeated calls harmless.
void World::destroy(GameObject& object) {
  if (object.destroyQueued_) return;
  object.destroyQueued_ = true;
  destroyQueue_.push_back(object.id_);
}

void World::keepAcrossLoads(GameObject& root) {
  // unloadScene() looks at the flag on roots only, so a child has to become a root first.
  if (root.parent_) root.setParent(nullptr);
  root.keptAcrossLoads_ = true;
}

GameObject* World::get(ObjectId id) const {
  if (id.world != serial_ || id.index >= slots_.size()) return nullptr;
  return generations_[id.index] == id.generation ? slots_[id.index].get() : nullptr;
}

void World::publishSlots() const {
  if (currentWorld == this) detail::liveSlots = {serial_, generations_.data(), generations_.size()};
}

void World::attachRoot(GameObject& object) { roots_.push_back(&object); }

// The object must be in roots_, since erasing the end iterator is undefined.
void World::detachRoot(GameObject& object) { roots_.erase(std::find(roots_.begin(), roots_.end(), &object)); }

// ---- look-ups ------------------------------------------------------------

namespace {

// Tests an object before its children, in sibling order. An inactive object hides its whole
// subtree, so active children below it are not found.
template <class Match>
GameObject* findDepthFirst(GameObject& object, const Match& match) {
  if (!object.activeSelf()) return nullptr;
  if (match(object)) return &object;
  for (GameObject* child : object.children())
    if (GameObject* found = findDepthFirst(*child, match)) return found;
  return nullptr;
}

template <class Match>
void collectDepthFirst(GameObject& object, const Match& match, std::vector<GameObject*>& out) {
  if (!object.activeSelf()) return;
  if (match(object)) out.push_back(&object);
  for (GameObject* child : object.children()) collectDepthFirst(*child, match, out);
}

}  // namespace

GameObject* World::find(std::string_view name) const {
  for (GameObject* root : roots_) {
    // Templates and objects not yet launched are also roots, but they are not part of the running
    // scene.
    if (!root->launched_ || root->template_) continue;
    if (GameObject* found = findDepthFirst(*root, [&](GameObject& o) { return o.name() == name; })) return found;
  }
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (GameObject* root : roots_) {
    if (!root->launched_ || root->template_) continue;
    if (GameObject* found = findDepthFirst(*root, [&](GameObject& o) { return o.tag() == tag; })) return found;
  }
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* root : roots_)
    if (root->launched_ && !root->template_)
      collectDepthFirst(
          *root, [&](GameObject& o) { return o.tag() == tag; }, out);
  return out;
}

// ---- lifecycle -----------------------------------------------------------

void World::launchPending() {
  std::vector<ObjectId> pending;
  pending.swap(pendingLaunch_);
  for (ObjectId id : pending) {
    GameObject* object = get(id);
    if (object && !object->launched_ && !object->template_ && (!object->parent_ || object->parent_->launched_))
      launch(*object);
  }
  // The list keeps its room for the next build, unless a batch began meanwhile.
  pending.clear();
  if (pendingLaunch_.empty()) pendingLaunch_.swap(pending);
}

void World::launch(GameObject& root) {
  markLaunched(root);
  if (root.activeInHierarchy()) bringToLife(root);
}

void World::markLaunched(GameObject& object) {
  object.launched_ = true;
  for (GameObject* child : object.children_)
    if (!child->template_) markLaunched(*child);
}

// Works parent first, and each object's components before its children. The loops go by index and
// read the size again each turn, because callbacks may add components or children and so move the
// vectors' storage.
void World::bringToLife(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.created_) {
      // Set before the call, so that a nested pass over this object does not run onCreate a second
      // time.
      c.created_ = true;
      c.onCreate();
    }
    // Activity is tested again because onCreate may have switched the object off.
    if (c.enabled_ && !c.live_ && object.activeInHierarchy()) enableComponent(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.activeSelf_ && !child.template_) bringToLife(child);
  }
}

void World::putToSleep(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.live_) disableComponent(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    // Inactive children are skipped, as their components were put to sleep when they were switched
    // off.
    if (child.activeSelf_) putToSleep(child);
  }
}

void World::onAttached(Component& c) {
  GameObject& object = c.gameObject();
  // On a dormant or inactive object the component only waits; bringToLife() creates it later.
  if (!object.launched_ || object.template_ || !object.activeInHierarchy()) return;
  c.created_ = true;
  c.onCreate();
  if (c.enabled_ && !c.live_ && object.activeInHierarchy()) enableComponent(c);
}

void World::enableComponent(Component& c) {
  c.live_ = true;
  if (!c.started_) {
    c.skips_ |= c.unusedCallbacks();
    if ((c.skips_ & Component::kSkipAll) == Component::kSkipAll)
      c.started_ = true;  // nothing to start, update or step: it needs no list
    else
      starts_.add(c, &Component::startSlot_);
  } else {
    if (!(c.skips_ & Component::kSkipUpdate)) updates_.add(c, &Component::updateSlot_);
    if (!(c.skips_ & Component::kSkipFixedUpdate)) fixedUpdates_.add(c, &Component::fixedSlot_);
  }
  c.onEnable();
}

void World::disableComponent(Component& c) {
  c.live_ = false;
  // The component may be in some of these lists or in none; remove() ignores a list it is not in.
  starts_.remove(c, &Component::startSlot_);
  updates_.remove(c, &Component::updateSlot_);
  fixedUpdates_.remove(c, &Component::fixedSlot_);
  c.onDisable();
}

// The component remembers its own index in the list, which makes removal immediate and a second
// add a no-op.
void World::CallList::add(Component& c, int Component::*slot) {
  if (c.*slot != Component::kNoSlot) return;
  c.*slot = static_cast<int>(items.size());
  items.push_back(&c);
}

void World::CallList::remove(Component& c, int Component::*slot) {
  if (c.*slot == Component::kNoSlot) return;
  // Leaves a hole instead of erasing, so that a walk in progress keeps its indices; compact()
  // closes the holes later.
  items[static_cast<std::size_t>(c.*slot)] = nullptr;
  c.*slot = Component::kNoSlot;
  dirty = true;
}

// Closes the holes in order and renumbers the slots: in [A, null, C], C moves from slot 2 to slot
// 1. It must not run during a walk over the same list.
void World::CallList::compact(int Component::*slot) {
  if (!dirty) return;
  std::size_t kept = 0;
  for (Component* c : items) {
    if (!c) continue;
    c->*slot = static_cast<int>(kept);
    items[kept++] = c;
  }
  items.resize(kept);
  dirty = false;
}

// ---- the frame -------------------------------------------------------------

// One frame, in the order the game's rules depend on:
//  0. frame-start systems (input), so every callback of the frame sees the same input;
//  1. start steps that are due, so nothing is stepped or updated before it started;
//  2. the physics steps this frame's game time owes (0.02 s each), each followed by
//     trigger detection inside the physics system;
//  3. frame updates, over the list as it stood, so objects made now wait a frame
//     (none while paused: the physics steps and timed calls owe nothing then either);
//  4. tweens and delayed calls (systems), then the components' own timed calls;
//  5. destructions and the scene load that were asked for during the frame;
//  6. rendering, which sees the frame's final state.
void World::step(float realSeconds) {
  if (refusedInFrame("step() called from inside a frame; frames run one after another, "
                     "driven by the program's loop") ||
      refusedInBuild("step() called while a scene is being built; frames run once the build is done, "
                     "driven by the program's loop"))
    return;
  locked_ = true;
  clock_.paused = paused_;
  clock_.unscaledDeltaTime = realSeconds;
  clock_.deltaTime = paused_ ? 0.0f : realSeconds * clock_.timeScale;
  clock_.realTime += realSeconds;
  clock_.time += clock_.deltaTime;
  ++clock_.frameCount;

  forEachSystem([&](System& s) { s.frameStart(clock_); });
  runStarts();

  fixedAccumulator_ += clock_.deltaTime;
  const float frameDelta = clock_.deltaTime;
  while (fixedAccumulator_ + kTimeEpsilon >= Clock::kFixedStep) {
    fixedAccumulator_ -= Clock::kFixedStep;
    clock_.deltaTime = Clock::kFixedStep;
    runFixedUpdates();
    forEachSystem([](System& s) { s.physicsStep(Clock::kFixedStep); });
  }
  clock_.deltaTime = frameDelta;

  if (!paused_) runUpdates();
  forEachSystem([&](System& s) { s.timers(clock_); });
  runTimedCalls();
  flushDestroyed();
  if (pendingLoad_) {
    const int index = *pendingLoad_;
    pendingLoad_.reset();
    unloadScene();
    buildScene(index);
  }
  forEachSystem([](System& s) { s.render(); });
  forEachSystem([](System& s) { s.frameEnd(); });
  locked_ = false;
  joinWaitingSystems();
}

void World::advance(float realSeconds, float frameSeconds) {
  // The nearest whole count of frames; the seconds are never negative.
  const int frames = static_cast<int>(realSeconds / frameSeconds + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
  for (int i = 0; i < frames; ++i) step(frameSeconds);
}

void World::runStarts() {
  // Starts may bring more objects to life; those start in this same pass.
  for (std::size_t i = 0; i < starts_.items.size(); ++i) {
    Component* c = starts_.items[i];
    if (!c) continue;
    // The move to the update lists is finished before start() is called, so a component that
    // disables itself in start() is taken out of them properly.
    starts_.remove(*c, &Component::startSlot_);
    c->started_ = true;
    if (!(c->skips_ & Component::kSkipUpdate)) updates_.add(*c, &Component::updateSlot_);
    if (!(c->skips_ & Component::kSkipFixedUpdate)) fixedUpdates_.add(*c, &Component::fixedSlot_);
    c->start();
  }
  // Every entry is a hole by now, so no component is left with a stale slot.
  starts_.items.clear();
  starts_.dirty = false;
}

void World::runFixedUpdates() {
  const std::size_t count = fixedUpdates_.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = fixedUpdates_.items[i];
    if (!c) continue;
    c->fixedUpdate();
  }
  fixedUpdates_.compact(&Component::fixedSlot_);
}

void World::runUpdates() {
  const std::size_t count = updates_.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updates_.items[i];
    if (!c) continue;
    c->update();
  }
  updates_.compact(&Component::updateSlot_);
}

void World::invokeAfter(const Component& owner, float gameSeconds, std::function<void()> fn) {
  // Due in game time, so timeScale stretches the delay. The separate list lets a running call
  // schedule another without moving the vector being walked; even with no delay, that one fires
  // next frame at the earliest.
  newTimedCalls_.push_back({owner.gameObject().id(), clock_.time + gameSeconds, std::move(fn)});
}

// The calls wait in the order they were made, which is the order the calls due
// in one frame run in. A frame before the first due time looks at none of them:
// those whose object went meanwhile are dropped, unrun, in the next pass.
void World::runTimedCalls() {
  for (TimedCall& call : newTimedCalls_) {
    firstDue_ = std::min(firstDue_, call.due);
    timedCalls_.push_back(std::move(call));
  }
  newTimedCalls_.clear();
  if (firstDue_ > clock_.time + kTimeEpsilon) return;
  firstDue_ = kNothingDue;
  bool fired = false;
  for (TimedCall& call : timedCalls_) {
    if (call.due > clock_.time + kTimeEpsilon && alive(call.owner)) {
      firstDue_ = std::min(firstDue_, call.due);
      continue;
    }
    if (alive(call.owner)) call.fn();
    call.fn = nullptr;
    fired = true;
  }
  if (fired)
    timedCalls_.erase(std::remove_if(timedCalls_.begin(), timedCalls_.end(), [](const TimedCall& c) { return !c.fn; }),
                      timedCalls_.end());
}

void World::flushDestroyed() {
  // The size is read each turn, so objects that callbacks queue during this pass go in the same
  // pass; those already gone with a parent resolve to null.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
    if (GameObject* object = get(destroyQueue_[i])) destroyNow(*object);
  destroyQueue_.clear();
}

namespace {

// The object and everything below it, parents before children, in child order.
void listTree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (GameObject* child : object.children()) listTree(*child, out);
}

}  // namespace

void World::destroyNow(GameObject& object) {
  if (object.launched_ && !object.template_ && object.activeInHierarchy()) putToSleep(object);
  // The spare list keeps its room from one destruction to the next; a destruction
  // inside an onDestroy takes a list of its own.
  std::vector<GameObject*> doomed;
  doomed.swap(spareDoomed_);
  doomed.clear();
  listTree(object, doomed);
  for (GameObject* o : doomed)
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      if (o->components_[i]->created_) o->components_[i]->onDestroy();
  if (object.parent_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
  } else {
    detachRoot(object);
  }
  for (GameObject* o : doomed) {
    forEachSystem([&](System& s) { s.objectDestroyed(o->id_); });  // a system leaves before it goes
    for (auto& c : o->components_) {
      starts_.remove(*c, &Component::startSlot_);
      updates_.remove(*c, &Component::updateSlot_);
      fixedUpdates_.remove(*c, &Component::fixedSlot_);
    }
    ++generations_[o->id_.index];
    freeSlots_.push_back(o->id_.index);
    slots_[o->id_.index].reset();
  }
  if (spareDoomed_.capacity() < doomed.capacity()) spareDoomed_.swap(doomed);
}

// ---- scenes ----------------------------------------------------------------

void World::registerScene(int index, SceneBuilder builder) {
  if (refusedInFrame("registerScene() called during a frame; register every scene "
                     "before the first frame") ||
      refusedInBuild("registerScene() called while a scene is being built; register every scene "
                     "before the first load"))
    return;
  scenes_[index] = std::move(builder);
}

// Only the index is kept, so the last request in a frame wins.
void World::loadScene(int index) { pendingLoad_ = index; }

void World::loadSceneNow(int index) {
  if (refusedInFrame("loadSceneNow() called during a frame; call loadScene(), "
                     "which loads at the end of the frame") ||
      refusedInBuild("loadSceneNow() called while a scene is being built; call loadScene(), "
                     "which loads at the end of the next frame"))
    return;
  unloadScene();
  buildScene(index);
}

void World::unloadScene() {
  forEachSystem([](System& s) { s.sceneUnloading(); });
  for (GameObject* root : std::vector<GameObject*>(roots_))
    if (!root->keptAcrossLoads_ && get(root->id_)) destroyNow(*root);
  starts_.compact(&Component::startSlot_);
  updates_.compact(&Component::updateSlot_);
  fixedUpdates_.compact(&Component::fixedSlot_);
}

void World::buildScene(int index) {
  auto it = scenes_.find(index);
  // The old scene is already unloaded by now, so an unknown index leaves no new scene in its place
  // and activeScene_ unchanged.
  if (it == scenes_.end()) {
    log_.error("scene " + std::to_string(index) + " is not in the scene table");
    return;
  }
  activeScene_ = index;
  ++sceneLoads_;
  batch([&] { it->second(*this); });
}

// Objects made by the callback launch only after it returns, so their onCreate finds the whole
// group built. Batches nest, and only the outermost one launches.
void World::batch(const std::function<void()>& build) {
  ++building_;
  build();
  --building_;
  if (building_ == 0) launchPending();
}

// A System hook may add or remove Systems: during a frame the list the hooks run
// over never grows, so one added waits for the end of the frame, and one removed
// leaves a gap at once, so nothing calls it again; the gaps close at the end.
void World::addSystem(System& system) {
  if (locked_)
    joining_.push_back(&system);
  else
    systems_.push_back(&system);
}

void World::removeSystem(System& system) {
  std::erase(joining_, &system);
  if (!locked_) {
    std::erase(systems_, &system);
    return;
  }
  std::replace(systems_.begin(), systems_.end(), &system, static_cast<System*>(nullptr));
}

void World::joinWaitingSystems() {
  std::erase(systems_, nullptr);
  systems_.insert(systems_.end(), joining_.begin(), joining_.end());
  joining_.clear();
}

}  // namespace engine
