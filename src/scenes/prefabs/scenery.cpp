/*
 * Places decorative props on both sides of a road, stepping along z at a fixed spacing and
 * choosing each prop from one seeded random stream. The left side is filled first and the right
 * side carries on with the same stream. Kinds, places and sizes are drawn from it in turn, so
 * adding or removing one draw changes the props that follow. Each spot is tested against the
 * clearings before an object is made for it.
 */
#include "scenes/prefabs/scenery.h"

#include <cmath>
#include <string>

#include "scenes/prefabs/track_shapes.h"

namespace {

using engine::Mesh;
using engine::Vec3;
using engine::Vec4;

constexpr float kSpacing = 3.2f;  // z between props on one side, before jitter
constexpr float kNear = 1.6f;     // the closest a prop stands to the road's edge
constexpr float kFar = 13.0f;     // and the farthest

// A small counter-based generator: the scenery must not draw from the game's shared one.
class Scatter {
 public:
  // The added 1 gives seed 0 a nonzero state; from state zero the shifts in next() would yield
  // nothing but zero.
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // One 32-bit xorshift step. Only the low 24 bits are used, as a float holds them exactly; both 0
  // and 1 can come out.
  float next() {  // 0..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
  }
  float between(float low, float high) { return low + (high - low) * next(); }

 private:
  std::uint32_t state_;
};

void rock(engine::World& world, engine::GameObject& at, Scatter& scatter, const SceneryLook& look) {
  const float size = scatter.between(0.4f, 0.9f);
  engine::GameObject& shape = makeShape(world, at, "Rock", Mesh::Sphere, {0.0f, size * 0.2f, 0.0f},
                                        {size * 1.3f, size * 0.7f, size}, look.rock);
  shape.setLocalEulerAngles({0.0f, scatter.between(0.0f, 180.0f), 0.0f});
}

void bush(engine::World& world, engine::GameObject& at, Scatter& scatter, const SceneryLook& look) {
  const float size = scatter.between(0.7f, 1.2f);
  makeShape(world, at, "Bush", Mesh::Sphere, {0.0f, size * 0.35f, 0.0f}, Vec3(size, size * 0.8f, size), look.bush);
  makeShape(world, at, "Top", Mesh::Sphere, {size * 0.25f, size * 0.6f, 0.0f}, Vec3(size * 0.6f), look.bushLight);
  if (scatter.next() < 0.4f)
    makeShape(world, at, "Flower", Mesh::Sphere, {-size * 0.3f, size * 0.7f, -size * 0.3f}, Vec3(0.18f), look.flower);
}

// A column with an arm on each side, rising at different heights.
void cactus(engine::World& world, engine::GameObject& at, Scatter& scatter, const SceneryLook& look) {
  const float height = scatter.between(1.4f, 2.4f);
  makeShape(world, at, "Column", Mesh::Capsule, {0.0f, height * 0.5f, 0.0f}, {0.5f, height * 0.5f, 0.5f}, look.crown);
  for (const float side : {-1.0f, 1.0f}) {
    const float rise = height * scatter.between(0.45f, 0.7f);
    makeShape(world, at, "Arm", Mesh::Capsule, {side * 0.42f, rise, 0.0f}, {0.3f, 0.35f, 0.3f}, look.crown);
  }
}

// A short trunk under three tiers that narrow upwards, snow on the top one.
void pine(engine::World& world, engine::GameObject& at, Scatter& scatter, const SceneryLook& look) {
  const float size = scatter.between(0.9f, 1.3f);
  makeShape(world, at, "Trunk", Mesh::Cylinder, {0.0f, 0.3f * size, 0.0f}, {0.25f, 0.3f * size, 0.25f}, look.trunk);
  // Tier widths are 1.6, 1.15 and 0.7 times size. Centres lie 0.7 apart and the y scale is 0.8, so
  // neighbouring tiers overlap.
  for (int tier = 0; tier < 3; ++tier) {
    const float width = size * (1.6f - 0.45f * static_cast<float>(tier));
    makeShape(world, at, "Tier", Mesh::Sphere, {0.0f, size * (0.9f + 0.7f * static_cast<float>(tier)), 0.0f},
              {width, size * 0.8f, width}, tier == 2 ? look.bushLight : look.crown);
  }
}

void tree(engine::World& world, engine::GameObject& at, Scatter& scatter, const SceneryLook& look) {
  if (look.tree == TreeShape::Cactus) return cactus(world, at, scatter, look);
  if (look.tree == TreeShape::Pine) return pine(world, at, scatter, look);
  const float height = scatter.between(1.6f, 2.6f);
  makeShape(world, at, "Trunk", Mesh::Cylinder, {0.0f, height * 0.5f, 0.0f}, {0.3f, height * 0.5f, 0.3f}, look.trunk);
  makeShape(world, at, "Crown", Mesh::Sphere, {0.0f, height + 0.4f, 0.0f}, Vec3(scatter.between(1.6f, 2.2f)),
            look.crown);
}

// A short run of posts and two rails, along the road.
void fence(engine::World& world, engine::GameObject& at, Vec4 color) {
  // Posts stand at z -2, 0 and 2. A fence is longer than kSpacing, so fences picked at
  // neighbouring steps overlap by 0.8 and join into one run.
  constexpr float kLength = 4.0f;
  for (int post = 0; post < 3; ++post)
    makeShape(world, at, "Post", Mesh::Cube, {0.0f, 0.4f, (static_cast<float>(post) - 1.0f) * kLength * 0.5f},
              {0.14f, 0.8f, 0.14f}, color);
  for (float y : {0.35f, 0.65f})
    makeShape(world, at, "Rail", Mesh::Cube, {0.0f, y, 0.0f}, {0.07f, 0.09f, kLength}, color);
}

// Grows each clearing by reach in x and z and ignores height; halfSize.y is the half size in z.
// With a half width of 2 and a reach of 1.2, a prop 3.1 off the centre is blocked and one 3.3 off
// is not.
bool blocked(const std::vector<Clearing>& clearings, Vec3 at, float reach) {
  for (const Clearing& clear : clearings)
    if (std::abs(at.x - clear.centre.x) < clear.halfSize.x + reach &&
        std::abs(at.z - clear.centre.z) < clear.halfSize.y + reach)
      return true;
  return false;
}

}  // namespace

void buildScenery(engine::World& world, engine::GameObject& parent, float fromZ, float toZ, float roadWidth,
                  const std::vector<Clearing>& clearings, std::uint32_t seed, const SceneryLook& look) {
  Scatter scatter(seed);
  engine::GameObject& root = makeChild(world, parent, "Scenery", {0.0f, 0.0f, 0.0f});
  const float edge = roadWidth * 0.5f;
  for (const float side : {-1.0f, 1.0f})
    for (float z = fromZ; z < toZ; z += kSpacing) {
      const float pick = scatter.next();
      // The thresholds in look are cumulative: with fences 0.1 and rocks 0.3, a pick of 0.2 gives
      // a rock.
      if (pick < look.fences) {  // fences stand close, along the road
        const Vec3 at(side * (edge + kNear + 0.4f), 0.0f, z);
        if (!blocked(clearings, at, 2.0f)) fence(world, makeChild(world, root, "Fence", at), look.fence);
        continue;
      }
      // On a road 6 wide the prop lands 4.6 to 16 from the centre line. The jitter can carry it
      // 1.2 past either end of the z range.
      const Vec3 at(side * (edge + scatter.between(kNear, kFar)), 0.0f, z + scatter.between(-1.2f, 1.2f));
      // A skipped prop draws no sizes, so moving a clearing can also change the props after it.
      if (blocked(clearings, at, 1.2f)) continue;
      engine::GameObject& prop = makeChild(world, root, "Prop", at);
      if (pick < look.rocks)
        rock(world, prop, scatter, look);
      else if (pick < look.bushes)
        bush(world, prop, scatter, look);
      else
        tree(world, prop, scatter, look);
    }
}

// FNV-1a over the bytes of the name. The cast keeps bytes above 127 the same whether char is
// signed or not.
std::uint32_t scenerySeed(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}
