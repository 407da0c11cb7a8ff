/*
 * Checks the stamps that tell when an object's place last changed, and the world values that
 * depend on them. Each test runs a table of named changes in turn on the same objects, so every
 * change starts from the pose the one before it left. The first test looks at the object's own
 * stamp, the second at a leaf whose parents change above it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/world.h"

namespace engine {
namespace {

TEST(PoseStampTest, EveryChangeOfPlaceStampsTheObjectAndNothingElseDoes) {
  Log log;
  Random random{1};
  World world{log, random};
  GameObject& a = world.create("a");
  GameObject& b = world.create("b");
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"local position", [&] { a.setLocalPosition(Vec3(1, 0, 0)); }},
      {"local rotation", [&] { a.setLocalRotation(quatFromEuler(Vec3(0, 10, 0))); }},
      {"local euler angles", [&] { a.setLocalEulerAngles(Vec3(5, 0, 0)); }},
      {"local scale", [&] { a.setLocalScale(Vec3(2.0f)); }},
      {"world position", [&] { a.setPosition(Vec3(0, 3, 0)); }},
      {"world rotation", [&] { a.setEulerAngles(Vec3(0, 0, 45)); }},
      {"parent", [&] { a.setParent(&b); }},
  };
  for (const auto& [what, change] : changes) {
    const std::uint64_t before = a.poseStamp();
    const std::uint64_t other = b.poseStamp();
    change();
    EXPECT_GT(a.poseStamp(), before) << what;
    // The newest change carries the clock's current value, so comparing a stamp with poseClock()
    // tells whether anything was posed since.
    EXPECT_EQ(a.poseStamp(), world.poseClock()) << what;
    EXPECT_EQ(b.poseStamp(), other) << what;
  }
  const std::uint64_t settled = a.poseStamp();
  a.setName("renamed");
  a.setActive(false);
  (void)a.position();
  EXPECT_EQ(a.poseStamp(), settled);
}

// The same chain of local poses built afresh beside it and never read before, so
// its world values are worked out from scratch.
GameObject& freshChain(World& world, const GameObject& leaf) {
  // Collected from leaf to root, then walked backwards so that each parent exists before its
  // child. The last copy made is the leaf's, and that is what is returned.
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &leaf; o; o = o->parent()) chain.push_back(o);
  GameObject* parent = nullptr;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    GameObject& copy = world.create((*it)->name(), parent);
    copy.setLocalPosition((*it)->localPosition());
    copy.setLocalRotation((*it)->localRotation());
    copy.setLocalScale((*it)->localScale());
    parent = &copy;
  }
  return *parent;
}

TEST(PoseStampTest, WorldValuesFollowEveryChangeAboveAnObjectAfterTheyWereRead) {
  Log log;
  Random random{1};
  World world{log, random};
  GameObject& other = world.create("other");
  // A pose of its own makes the two kinds of reparenting below differ: keeping the world pose
  // under this object requires a new local one.
  other.setLocalPosition(Vec3(-4, 1, 2));
  other.setLocalEulerAngles(Vec3(0, 30, 0));
  GameObject& root = world.create("root");
  GameObject& middle = world.create("middle", &root);
  GameObject& leaf = world.create("leaf", &middle);
  leaf.setLocalPosition(Vec3(0, 0, 3));
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"root moves", [&] { root.setLocalPosition(Vec3(5, 0, 1)); }},
      {"root turns", [&] { root.setLocalEulerAngles(Vec3(0, 90, 0)); }},
      {"root grows", [&] { root.setLocalScale(Vec3(2.0f)); }},
      {"middle turns in the world", [&] { middle.setEulerAngles(Vec3(10, 0, 20)); }},
      {"middle moves in the world", [&] { middle.setPosition(Vec3(1, 2, 3)); }},
      {"middle changes parent, keeping its pose", [&] { middle.setParent(&other); }},
      {"middle changes parent, keeping its local pose", [&] { middle.setParent(&root, false); }},
      {"leaf itself turns", [&] { leaf.setLocalEulerAngles(Vec3(0, 0, 45)); }},
  };
  // Reading the leaf first gives any stored world values a chance to go stale, which the
  // comparison after the change would show.
  for (const auto& [what, change] : changes) {
    (void)leaf.position();
    (void)leaf.rotation();
    (void)leaf.chainStamp();
    change();
    // Must be checked before freshChain(), whose own pose changes move the clock on.
    EXPECT_EQ(leaf.chainStamp(), world.poseClock()) << what;
    const GameObject& expected = freshChain(world, leaf);
    // These compare exactly, without a tolerance, so both chains must reach their values by the
    // same arithmetic.
    EXPECT_EQ(leaf.localToWorld(), expected.localToWorld()) << what;
    EXPECT_EQ(leaf.position(), expected.position()) << what;
    EXPECT_EQ(leaf.rotation(), expected.rotation()) << what;
  }
}

}  // namespace
}  // namespace engine
