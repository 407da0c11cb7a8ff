/*
 * Checks the stamp that records when an object's place last changed. One object goes through a
 * table of moves, turns, a scaling and a reparenting, each building on the state the last one
 * left. A second object is the witness: its stamp must hold still, even when it becomes the
 * parent.
 */
#include <gtest/gtest.h>

#include <functional>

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
    EXPECT_EQ(a.poseStamp(), world.poseClock()) << what;
    EXPECT_EQ(b.poseStamp(), other) << what;
  }
  // Taken after the last row, so a rename, a deactivation or a mere read that stamps would show up
  // below.
  const std::uint64_t settled = a.poseStamp();
  a.setName("renamed");
  a.setActive(false);
  (void)a.position();
  EXPECT_EQ(a.poseStamp(), settled);
}

}  // namespace
}  // namespace engine
