#pragma once
// The World: owner of every scene object, the scene table and the frame loop.
//
// Rules
//  - One World is live at a time; Refs and isAlive() consult it. Making a second
//    while one is live is a contract failure, in every build.
//  - Objects created while a scene is being built (or inside batch()) wait until
//    the build ends, then every one of them gets onCreate/onEnable before any start.
//  - Objects created or copied at run time are live at once; their start runs at
//    the beginning of the next frame, before their first update.
//  - destroy() and loadScene() are queued and carried out at the end of the frame.
//  - The World is locked while step() runs: loadSceneNow(), destroyAll(), registerScene(),
//    step() and advance() refuse to run from inside a frame (an engine contract check),
//    and the same calls refuse to run from a scene builder or a batch().
//  - Systems (physics, tweens, rendering) plug into the frame through System. One added
//    during a frame (from a hook or a callback) joins at its end; one removed during a
//    frame is called no more from that moment.
//  - A paused World runs its frames without game time: no physics step, no frame
//    update, no game-time call; the systems' hooks, starts, destructions, loads and
//    rendering go on, so what draws over the pause (an ad's card) keeps working.
//    The clock tells the tweens, which hold all but their pause-proof calls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace engine {

// A subsystem driven by the frame loop. Each hook runs at its place in World::step.
class System {
 public:
  virtual ~System() = default;
  virtual void frameStart(const Clock& /*clock*/) {}  // first of all, before the start steps: input
  virtual void physicsStep(float /*dt*/) {}           // after the fixedUpdate calls of each step
  virtual void timers(const Clock& /*clock*/) {}      // after the frame updates: tweens, delayed calls
  virtual void render() {}                            // last, after destructions and loads
  virtual void frameEnd() {}                          // after rendering: the frame's one save
  virtual void sceneUnloading() {}                    // before the objects of a scene are destroyed
  virtual void objectDestroyed(ObjectId /*id*/) {}    // as each object goes, children too
};

using SceneBuilder = std::function<void(World&)>;
class CopyMap;

class World {
 public:
  World(Log& log, Random& random);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World* current();  // the live World, or null

  // Services of the running program, looked up by type (tweens, physics, store, input...).
  template <class T>
  void provide(T& service);
  template <class T>
  T* findService() const;
  template <class T>
  T& service() const;  // must have been provided; names T when it was not

  // Objects
  GameObject& create(std::string name, GameObject* parent = nullptr);
  GameObject& createTemplate(std::string name, GameObject* parent = nullptr);  // a prefab
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  // A template at the root that is needed once becomes, where it stands, the copy
  // instantiate() would make of it, without the copy; the template is used up.
  GameObject& placeTemplate(GameObject& prefab);
  GameObject& placeTemplate(GameObject& prefab, Vec3 position, Quat rotation);
  void destroy(GameObject& object);        // at the end of the frame, children too
  void keepAcrossLoads(GameObject& root);  // survives scene loads
  GameObject* get(ObjectId id) const;      // null once destroyed
  bool alive(ObjectId id) const { return get(id) != nullptr; }

  // Look-ups over live, active objects in hierarchy order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findComponent() const;
  const std::vector<GameObject*>& roots() const { return roots_; }

  // Scenes by build index.
  void registerScene(int index, SceneBuilder builder);
  void loadScene(int index);     // at the end of this frame
  void loadSceneNow(int index);  // at once; for start-up and tests, never inside a frame
  int activeScene() const { return activeScene_; }
  bool locked() const { return locked_; }                   // inside step(): the frame is running
  std::uint64_t sceneLoads() const { return sceneLoads_; }  // scenes built so far
  void batch(const std::function<void()>& build);           // build objects, then bring them to life together
  void destroyAll();                                        // every object, kept ones too, with their callbacks

  // The frame.
  void step(float realSeconds);                                        // one frame of the given real duration
  void advance(float realSeconds, float frameSeconds = 1.0f / 60.0f);  // whole frames
  void addSystem(System& system);
  void removeSystem(System& system);
  void invokeAfter(const Component& owner, float gameSeconds, std::function<void()> fn);
  void setPaused(bool paused) { paused_ = paused; }  // from the next frame on
  bool paused() const { return paused_; }

  std::uint64_t poseClock() const { return poseClock_; }  // counts changes of object poses
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Log& log() const { return log_; }
  Random& random() const { return random_; }

 private:
  friend class GameObject;
  friend class Component;
  struct TimedCall {
    ObjectId owner;
    double due;
    std::function<void()> fn;
  };
  static constexpr double kNothingDue = 1e300;
  // Components in call order; removed entries become null until the next compaction.
  struct CallList {
    std::vector<Component*> items;
    bool dirty = false;
    void add(Component& c, int Component::*slot);
    void remove(Component& c, int Component::*slot);
    void compact(int Component::*slot);
  };

  bool refusedInFrame(std::string_view refusal) const;
  bool refusedInBuild(std::string_view refusal) const;
  bool refuse(std::string_view refusal) const;  // a contract failure where checked, a logged error elsewhere
  template <class Hook>
  void forEachSystem(Hook hook);  // over the list as it stands, past the gaps of removed ones
  void joinWaitingSystems();
  void publishSlots() const;  // Refs read the live World's generations directly
  GameObject& newObject(std::string name, GameObject* parent);
  GameObject& copyTree(const GameObject& original, GameObject* parent, CopyMap& map);
  void launch(GameObject& root);
  void markLaunched(GameObject& object);  // it and its non-template children, all the way down
  void markLive(GameObject& object);      // no longer a template, nor anything below it
  void launchPending();
  void bringToLife(GameObject& object);  // onCreate/onEnable for an object now active
  void putToSleep(GameObject& object);   // onDisable for an object no longer active
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void onAttached(Component& c);
  void runStarts();
  void runFixedUpdates();
  void runUpdates();
  void runTimedCalls();
  void flushDestroyed();
  void destroyNow(GameObject& object);
  void unloadScene();
  void buildScene(int index);
  void attachRoot(GameObject& object);
  void detachRoot(GameObject& object);

  static std::size_t nextServiceId();
  template <class T>
  static std::size_t serviceId();

  Log& log_;
  Random& random_;
  std::uint32_t serial_;
  std::vector<std::unique_ptr<GameObject>> slots_;
  std::vector<std::uint32_t> generations_;  // per slot; moves on when its object goes
  std::vector<std::uint32_t> freeSlots_;
  std::vector<GameObject*> roots_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<ObjectId> pendingLaunch_;
  std::unique_ptr<CopyMap> spareCopyMap_;  // room kept from one copy to the next
  std::vector<GameObject*> spareDoomed_;   // room kept from one destruction to the next
  std::vector<TimedCall> timedCalls_;
  std::vector<TimedCall> newTimedCalls_;
  double firstDue_ = kNothingDue;  // the earliest due time among timedCalls_
  CallList starts_, updates_, fixedUpdates_;
  std::vector<System*> systems_;  // null: removed during the frame
  std::vector<System*> joining_;  // added during the frame
  std::vector<void*> services_;
  std::map<int, SceneBuilder> scenes_;
  std::optional<int> pendingLoad_;
  int activeScene_ = -1;
  std::uint64_t sceneLoads_ = 0;
  int building_ = 0;     // nesting depth of scene builds and batches
  bool locked_ = false;  // step() is running
  bool paused_ = false;
  double fixedAccumulator_ = 0.0;
  std::uint64_t poseClock_ = 0;
  Clock clock_;
};

template <class Hook>
void World::forEachSystem(Hook hook) {
  for (std::size_t i = 0; i < systems_.size(); ++i)
    if (System* s = systems_[i]) hook(*s);
}

template <class T>
std::size_t World::serviceId() {
  static const std::size_t id = nextServiceId();
  return id;
}

template <class T>
void World::provide(T& service) {
  const std::size_t id = serviceId<T>();
  if (services_.size() <= id) services_.resize(id + 1, nullptr);
  services_[id] = &service;
}

template <class T>
T* World::findService() const {
  const std::size_t id = serviceId<T>();
  return id < services_.size() ? static_cast<T*>(services_[id]) : nullptr;
}

template <class T>
T& World::service() const {
  T* found = findService<T>();
  if (!found) {
    static const std::string message = "World::service<" + std::string(typeName<T>()) +
                                       ">() found nothing; call world.provide<" + std::string(typeName<T>()) +
                                       ">(...) where the program wires its services";
    contractFatal(message, __FILE__, __LINE__);
  }
  return *found;
}

template <class T>
T* World::findComponent() const {
  for (GameObject* root : roots_)
    if (root->launched_ && !root->template_)
      if (T* found = root->getComponentInChildren<T>()) return found;
  return nullptr;
}

}  // namespace engine
