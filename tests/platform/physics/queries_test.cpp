/*
 * Checks two spatial queries of the physics: which colliders a sphere overlaps, and which 2D box a
 * ray meets first. Results are compared by object name. The ray table shares one scene, a large
 * cell with an item on top and a second item further along, and varies the ray and the layer mask.
 */
#include "physics_fixture.h"

namespace engine::test {
namespace {

std::vector<std::string> names(const std::vector<Collider*>& found) {
  std::vector<std::string> out;
  for (const Collider* c : found) out.push_back(c->gameObject().name());
  return out;
}

TEST_F(PhysicsTest, OverlapSphereFindsEveryLiveColliderInTheOrderTheyJoined) {
  object("wall", Vec3(0, 0, 2.4f)).addComponent<BoxCollider>();  // face at 1.9
  object("gift", Vec3(1, 0, 0)).addComponent<SphereCollider>().isTrigger = true;
  object("far", Vec3(0, 0, 3.1f)).addComponent<SphereCollider>();  // edge at 2.6
  GameObject& sleeping = object("sleeping", Vec3(0, 0, 0));
  sleeping.addComponent<SphereCollider>();
  sleeping.setActive(false);
  auto& off = object("off", Vec3(0, 0, 0)).addComponent<BoxCollider>();
  off.setEnabled(false);
  GameObject& bamboo = object("bamboo", Vec3(0, 0, -1.5f));
  bamboo.setEulerAngles(Vec3(90, 0, 0));  // lies along z, its top end reaching -0.5
  bamboo.addComponent<CapsuleCollider>().radius = 0.2f;
  // Starts with two stale entries, so the names only match if the query replaces what the vector
  // held.
  std::vector<Collider*> found{nullptr, nullptr};
  physics.overlapSphere(Vec3(0, 0, 0), 2.0f, found);
  EXPECT_EQ(names(found), (std::vector<std::string>{"wall", "gift", "bamboo"}));

  off.setEnabled(true);
  physics.overlapSphere(Vec3(0, 0, 0), 2.0f, found);
  EXPECT_EQ(names(found), (std::vector<std::string>{"wall", "gift", "bamboo", "off"}))
      << "one switched back on joins at the end";
}

TEST_F(PhysicsTest, OverlapSphereSeesPosesOfNowNotOfTheLastStep) {
  GameObject& wall = object("wall", Vec3(0, 0, 10));
  wall.addComponent<BoxCollider>();
  steps(1);
  // No step follows this move, so the query must use the new pose itself: at 10 the wall is out of
  // reach, at 1 its front face is at 0.5.
  wall.setPosition(Vec3(0, 0, 1));
  std::vector<Collider*> found;
  physics.overlapSphere(Vec3(0, 0, 0), 1.0f, found);
  EXPECT_EQ(names(found), (std::vector<std::string>{"wall"}));
}

struct Grid : PhysicsTest {
  static constexpr int kCellLayer = 8, kItemLayer = 9;

  BoxCollider2D& box(const char* name, Vec2 at, int layer, Vec2 size = Vec2(1.0f)) {
    GameObject& o = object(name, Vec3(at, 0));
    o.setLayer(layer);
    auto& collider = o.addComponent<BoxCollider2D>();
    collider.size = size;
    return collider;
  }
};

TEST_F(Grid, RayCastFindsTheNearestColliderOnTheMask) {
  box("cell", Vec2(0, 0), kCellLayer, Vec2(2.0f));
  box("item", Vec2(0, 0), kItemLayer);
  box("farItem", Vec2(5, 0), kItemLayer);
  struct Case {
    Vec2 origin, direction;
    float distance;
    int mask;
    const char* expected;  // null: nothing
    float expectedDistance;
  };
  const int items = 1 << kItemLayer, cells = 1 << kCellLayer;
  // A zero direction makes the cast a point test with distance 0. The item's half size is 0.5, so
  // from x -3 it is met after 2.5; the cell's half size of 1 gives 2. From x 3 the first item lies
  // behind and the next face is at 4.5, hence 1.5.
  const Case cases[] = {
      {{0.2f, 0.3f}, {0, 0}, Physics::kUnlimited, items, "item", 0.0f},  // a point under the
                                                                         // pointer
      {{0.2f, 0.3f}, {0, 0}, Physics::kUnlimited, cells, "cell", 0.0f},
      {{0.8f, 0.0f}, {0, 0}, Physics::kUnlimited, items, nullptr, 0.0f},  // on the cell, off the
                                                                          // item
      {{-3, 0}, {1, 0}, Physics::kUnlimited, items, "item", 2.5f},
      {{-3, 0}, {2, 0}, Physics::kUnlimited, cells | items, "cell", 2.0f},  // any length of
                                                                            // direction
      {{3, 0}, {1, 0}, Physics::kUnlimited, items, "farItem", 1.5f},
      {{3, 0}, {1, 0}, 1.0f, items, nullptr, 0.0f},  // too short
      {{-3, 0}, {-1, 0}, Physics::kUnlimited, Physics::kAllLayers, nullptr, 0.0f},
      {{0, 0}, {0, 0}, Physics::kUnlimited, 0, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    const RaycastHit2D hit = physics.raycast2D(c.origin, c.direction, c.distance, c.mask);
    SCOPED_TRACE(::testing::Message() << "from " << c.origin.x << "," << c.origin.y << " along " << c.direction.x << ","
                                      << c.direction.y);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
  }
}

TEST_F(Grid, RayCastFollowsTheObjectsTurnAndScaleAndIgnoresLayersOutOfRange) {
  BoxCollider2D& needle = box("needle", Vec2(0, 0), kItemLayer, Vec2(0.2f, 2.0f));
  needle.gameObject().setEulerAngles(Vec3(0, 0, 90));  // now 2 wide, 0.2 high
  needle.gameObject().setLocalScale(Vec3(2.0f));       // now 4 wide, 0.4 high
  // The half extents are now 2 by 0.2. The first point is inside only because of the turn, and the
  // second would be inside only without it.
  EXPECT_TRUE(physics.raycast2D(Vec2(1.9f, 0.1f), Vec2(0.0f)));
  EXPECT_FALSE(physics.raycast2D(Vec2(0.1f, 0.9f), Vec2(0.0f)));
  // The mask is an int with one bit for a layer, and 40 has no bit in it, so the point that hit
  // above now finds nothing.
  needle.gameObject().setLayer(40);
  EXPECT_FALSE(physics.raycast2D(Vec2(1.9f, 0.1f), Vec2(0.0f)));
}

}  // namespace
}  // namespace engine::test
