/*
 * Keeps the tree of scene objects and their poses. World matrix, inverse, rotation and chain stamp
 * are derived from local values on first read and cached; touchPose() and touchPlace() stamp the
 * object from a World counter and drop stale caches down its subtree. A change of parent or active
 * flag ends in followActivation(), which has the World wake the object or put it to sleep if its
 * state in the hierarchy changed.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

ObjectId idOf(const GameObject& object) { return object.id(); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  // Must be read before the flag changes. Under an inactive parent it is false both before and
  // after, so nothing runs.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  followActivation(was);
}

bool GameObject::isAncestorOf(const GameObject& other) const {
  for (const GameObject* o = other.parent_; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  ENGINE_ASSERT(!parent || !isAncestorOf(*parent),
                "setParent() would put an object under its own child; move the child out first");
  // Repeats the assertion's test because that compiles to nothing without TRACKFIRE_ASSERTS; a
  // cycle would make the walks up parent_ endless.
  if (parent && isAncestorOf(*parent)) return;
  // The pose and active state are read while the old parent still applies.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const bool was = activeInHierarchy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    world_->detachRoot(*this);
  }
  parent_ = parent;
  // Cached world values still follow the old parent, so they must go even when the world pose is
  // not kept.
  touchPose();
  if (parent_)
    parent_->children_.push_back(this);
  else
    world_->attachRoot(*this);
  // Only position and rotation are restored; the local scale stays, so the world scale may change
  // with the new parent.
  if (keepWorldPose) {
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
  followActivation(was);
}

// Runs the enable or disable steps below this object when a change of its own
// flag or of its parent changed whether it is active in the hierarchy.
void GameObject::followActivation(bool wasActive) {
  const bool now = activeInHierarchy();
  if (!launched_ || template_ || wasActive == now) return;
  if (now)
    world_->bringToLife(*this);
  else
    world_->putToSleep(*this);
}

GameObject* GameObject::child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

// Matches one path segment per level. For "arm/hand" each direct child named "arm" is searched in
// turn, so a second "arm" is tried when the first has no "hand".
GameObject* GameObject::findChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* c : children_) {
    if (c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    if (GameObject* found = c->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::size_t GameObject::siblingIndex() const {
  const auto indexIn = [this](const auto& list) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
  };
  return parent_ ? indexIn(parent_->children_) : indexIn(world_->roots());
}

Mat4 GameObject::localToWorld() const {
  if (worldMatrixKnown_) return worldMatrix_;
  Mat4 local =
      glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1.0f), localScale_);
  // Asking the parent fills its cache first, so a known matrix here means known matrices all the
  // way up.
  worldMatrix_ = parent_ ? parent_->localToWorld() * local : local;
  worldMatrixKnown_ = true;
  return worldMatrix_;
}

Vec3 GameObject::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }

Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void GameObject::setPosition(Vec3 world) {
  setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(world, 1.0f)) : world);
}

const Mat4& GameObject::worldToLocal() const {
  if (!worldInverseKnown_) {
    // Going through localToWorld() means a known inverse implies a known matrix, which is why the
    // forget functions need not test the inverse flag.
    worldInverse_ = glm::inverse(localToWorld());
    worldInverseKnown_ = true;
  }
  return worldInverse_;
}

Quat GameObject::rotation() const {
  if (worldRotationKnown_) return worldRotation_;
  worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
  worldRotationKnown_ = true;
  return worldRotation_;
}

// Gives the newest pose stamp from this object up to its root: stamp 5 under a parent whose chain
// gives 9 yields 9. A change to any ancestor therefore shows as a higher number.
std::uint64_t GameObject::readChainStamp() const {
  chainStamp_ = parent_ ? std::max(poseStamp_, parent_->chainStamp()) : poseStamp_;
  chainStampKnown_ = true;
  return chainStamp_;
}

void GameObject::setRotation(Quat world) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void GameObject::touchPose() {
  poseStamp_ = ++world_->poseClock_;
  forgetWorldPose();
}

void GameObject::forgetWorldPose() {
  // Stopping here relies on child values being computed through the parent's: if nothing is known
  // here, nothing below is. A new cached value must keep that rule.
  if (!worldMatrixKnown_ && !worldRotationKnown_ && !chainStampKnown_) return;  // so are all its children's
  worldMatrixKnown_ = false;
  worldInverseKnown_ = false;
  worldRotationKnown_ = false;
  chainStampKnown_ = false;
  for (GameObject* c : children_) c->forgetWorldPose();
}

// A world rotation is the product of local rotations alone: a move or a new scale
// keeps it, so a bullet in flight works out its heading once.
void GameObject::touchPlace() {
  poseStamp_ = ++world_->poseClock_;
  forgetWorldPlace();
}

void GameObject::forgetWorldPlace() {
  // Rotation is left out of the test because it stays valid through a move or scale.
  if (!worldMatrixKnown_ && !chainStampKnown_) return;  // so are all its children's
  worldMatrixKnown_ = false;
  worldInverseKnown_ = false;
  chainStampKnown_ = false;
  for (GameObject* c : children_) c->forgetWorldPlace();
}

// Multiplies scales axis by axis and ignores rotations in between, so under a rotated parent with
// uneven scale it can differ from what the world matrix does.
Vec3 GameObject::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Component& GameObject::attach(std::unique_ptr<Component> component) {
  // The owner is set before onAttached() so that the World can reach the object through the
  // component.
  component->owner_ = this;
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  world_->onAttached(added);
  return added;
}

}  // namespace engine
