#pragma once
// Scene objects: name, tag, layer, active flag, parent and ordered children,
// a transform (local position, rotation, scale; world values derived) and the
// components that give the object its behaviour. The World owns every object;
// hold Ref<GameObject> where a reference may outlive it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/recycled_memory.h"
#include "platform/core/ref.h"

namespace engine {

class World;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();
  // The sized delete below is the match: an unsized one would be chosen over it.
  // NOLINTNEXTLINE(misc-new-delete-overloads)
  static void* operator new(std::size_t size) { return recycled::take(size); }
  static void operator delete(void* memory, std::size_t size) { recycled::give(memory, size); }

  // Identity
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  ObjectId id() const { return id_; }
  World& world() const { return *world_; }
  bool isTemplate() const { return template_; }  // prefabs: never live, only copied

  // Activation
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;  // itself and every ancestor active
  void setActive(bool active);     // runs onEnable/onDisable below it as needed

  // Hierarchy
  GameObject* parent() const { return parent_; }
  void setParent(GameObject* parent, bool keepWorldPose = true);
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;  // null past the end
  const recycled::Vector<GameObject*>& children() const { return children_; }
  GameObject* findChild(std::string_view path) const;  // "a" or "a/b", active or not
  std::size_t siblingIndex() const;

  // Transform: local values
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touchPlace();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    localRotation_ = q;
    touchPose();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    touchPlace();
  }
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

  // Transform: world values
  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
  Vec3 lossyScale() const;
  Vec3 forward() const { return rotation() * kForward; }
  // The World's pose clock when this object's local pose or parent last changed;
  // an object whose ancestors' stamps are all older has not moved since.
  std::uint64_t poseStamp() const { return poseStamp_; }
  // The newest poseStamp of the object and its ancestors.
  std::uint64_t chainStamp() const { return chainStampKnown_ ? chainStamp_ : readChainStamp(); }
  Mat4 localToWorld() const;
  Vec3 transformPoint(Vec3 local) const;  // local point to world

  // Components
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;  // self first, depth first
  template <class T>
  T* getComponentInParent() const;  // self first, then ancestors
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const recycled::Vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  GameObject(World& world, std::string name);
  Component& attach(std::unique_ptr<Component> component);
  void touchPose();   // the local rotation or the parent changed
  void touchPlace();  // the local position or scale changed: world rotations stay
  void forgetWorldPose();
  void forgetWorldPlace();
  std::uint64_t readChainStamp() const;
  const Mat4& worldToLocal() const;  // the inverse of localToWorld()
  bool isAncestorOf(const GameObject& other) const;
  void followActivation(bool wasActive);

  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  ObjectId id_{};
  bool activeSelf_ = true;
  bool template_ = false;
  bool launched_ = false;  // part of the running scene
  bool keptAcrossLoads_ = false;
  bool destroyQueued_ = false;
  GameObject* parent_ = nullptr;
  recycled::Vector<GameObject*> children_;
  recycled::Vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = identityQuat();
  Vec3 localScale_{1.0f};
  std::uint64_t poseStamp_ = 0;
  // The world matrix, rotation and chain stamp, kept from the last time they were
  // asked for until this object's or an ancestor's local pose changes (the rotation
  // outlives a move or a new scale). An object whose cache is stale has stale caches
  // all the way down its children. The matrix's inverse, which places children by
  // their world position, is known only while the matrix is, and goes with it.
  mutable Mat4 worldMatrix_{1.0f};
  mutable Mat4 worldInverse_;
  mutable Quat worldRotation_ = identityQuat();
  mutable std::uint64_t chainStamp_ = 0;
  mutable bool worldMatrixKnown_ = false;
  mutable bool worldInverseKnown_ = false;
  mutable bool worldRotationKnown_ = false;
  mutable bool chainStampKnown_ = false;
};

inline World& Component::world() const { return owner_->world(); }

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

// A component is of a final class only when its exact type is that class, which
// is one comparison instead of a walk of the class hierarchy.
template <class T>
T* asComponent(Component* component) {
  if constexpr (std::is_final_v<T>)
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  else
    return dynamic_cast<T*>(component);
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* found = asComponent<T>(c.get())) return found;
  return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* found = getComponent<T>()) return found;
  for (GameObject* c : children_)
    if (T* found = c->getComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* found = o->getComponent<T>()) return found;
  return nullptr;
}

template <class T>
void GameObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  if (includeInactive || activeInHierarchy()) collect(out, includeInactive);
}

template <class T>
void GameObject::collect(std::vector<T*>& out, bool includeInactive) const {
  for (const auto& c : components_)
    if (auto* found = asComponent<T>(c.get())) out.push_back(found);
  for (GameObject* c : children_)
    if (includeInactive || c->activeSelf_) c->collect(out, includeInactive);
}

}  // namespace engine
