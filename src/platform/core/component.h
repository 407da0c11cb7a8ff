#pragma once
// Components and behaviours: what the engine calls on scene objects.
//
// Callbacks, in the order the frame runs them (see World::step):
//   onCreate      once, when the object is first active in the hierarchy
//   onEnable      every time the component becomes active and enabled
//   start         once, before its first physics step and frame update
//   fixedUpdate   every physics step (0.02 s of game time)
//   onTriggerEnter / onTriggerExit / onTriggerEnter2D   after each physics step
//   update        every frame
//   onDisable     every time it stops being active and enabled
//   onDestroy     once, when its object is destroyed (only if onCreate ran)
//
// Derive game behaviours from Behaviour<T>, which copies them for templates.
// List every Ref field in visitRefs so copies point into their own tree.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/recycled_memory.h"
#include "platform/core/ref.h"

namespace engine {

class GameObject;
class World;
class Collider;
class Collider2D;

class Component {
 public:
  Component() = default;
  Component(const Component& other);  // copies settings, never lifecycle state
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;
  // The sized delete below is the match: an unsized one would be chosen over it.
  // NOLINTNEXTLINE(misc-new-delete-overloads)
  static void* operator new(std::size_t size) { return recycled::take(size); }
  static void operator delete(void* memory, std::size_t size) { recycled::give(memory, size); }

  GameObject& gameObject() const { return *owner_; }
  inline World& world() const;  // defined beside GameObject, which every frame's caller sees

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Calls fn after `seconds` of game time, unless this object is destroyed first.
  // Deactivating the object does not cancel it.
  void invoke(std::function<void()> fn, float seconds);

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}  // an override may call these: they do nothing and stop nothing
  virtual void update() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  virtual std::unique_ptr<Component> clone() const = 0;
  virtual void visitRefs(RefVisitor&) {}

 protected:
  // The callbacks a class leaves as Component has them, known from its type, so
  // that the World never lists it for them (Behaviour answers for its class).
  virtual unsigned unusedCallbacks() const { return 0; }
  static constexpr unsigned unused(bool start, bool update, bool fixedUpdate) {
    return (start ? kSkipStart : 0u) | (update ? kSkipUpdate : 0u) | (fixedUpdate ? kSkipFixedUpdate : 0u);
  }

 private:
  friend class World;
  friend class GameObject;
  static constexpr unsigned kSkipUpdate = 1, kSkipFixedUpdate = 2, kSkipStart = 4;
  static constexpr unsigned kSkipAll = kSkipUpdate | kSkipFixedUpdate | kSkipStart;
  static constexpr int kNoSlot = -1;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;        // onEnable ran and onDisable has not
  unsigned skips_ = 0;       // callbacks its class does not override, known from its type
  int startSlot_ = kNoSlot;  // places in the World's lists
  int updateSlot_ = kNoSlot;
  int fixedSlot_ = kNoSlot;
};

// Base of every concrete component: gives it a copy operation.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  unsigned unusedCallbacks() const override {
    using Plain = void (Component::*)();  // the type of a callback no class below Component declares
    return Component::unused(std::is_same_v<decltype(&Derived::start), Plain>,
                             std::is_same_v<decltype(&Derived::update), Plain>,
                             std::is_same_v<decltype(&Derived::fixedUpdate), Plain>);
  }
};

// Maps references into a copied tree onto their counterparts in the copy.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  // The counterpart in the copy, or null when the original lies outside the copied
  // tree; such references keep their target. Pointers are compared, never followed.
  virtual GameObject* mapObject(const GameObject* original) = 0;
  virtual Component* mapComponent(const Component* original) = 0;

  void operator()(Ref<GameObject>& ref) {
    if (GameObject* copy = mapObject(ref.raw())) ref = Ref<GameObject>(copy);
  }

  template <class T>
  void operator()(Ref<T>& ref) {
    if (Component* copy = mapComponent(ref.raw())) ref = Ref<T>(static_cast<T*>(copy));
  }

  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (Ref<T>& ref : refs) (*this)(ref);
  }
};

}  // namespace engine
