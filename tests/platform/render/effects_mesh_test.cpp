// Trails follow their object for their time and no longer; bursts throw the
// same sparks for the same object and fade as they play.

#include <gtest/gtest.h>

#include "platform/render/effects_mesh.h"

namespace {

using namespace engine;

View viewFromBehind() {
  View view;
  view.eye = {0, 5, -10};
  return view;
}

// clear() drops the vertices of the last frame but not the remembered path, which builds up over
// the calls under the object's id. That is why the ribbon can reach back over several frames.
TEST(EffectsMesh, ATrailRibbonsAlongItsPathAndForgetsOldPoints) {
  Trail trail;
  trail.time = 0.2f;
  EffectsMesh mesh;
  const View view = viewFromBehind();
  const ObjectId id{1, 7, 1};
  for (int frame = 0; frame <= 10; ++frame) {  // 1 unit a frame, 0.05 s a frame
    mesh.clear();
    mesh.addTrails({{id, Vec3(0, 1, frame), &trail}}, view, frame * 0.05);
  }
  ASSERT_FALSE(mesh.vertices().empty());
  float tail = 1e9f;
  for (const ColorVertex& v : mesh.vertices()) tail = std::min(tail, v.position.z);
  // The last frame is at 0.5 s with the head at z = 10. A 0.2 s trail covers 4 units, back to z =
  // 6; the bound of 4.99 allows about one step more, and the next check demands at least 3 units
  // of ribbon.
  EXPECT_GE(tail, 10.0f - 0.2f / 0.05f - 1.01f) << "points older than the trail's time are gone";
  EXPECT_LE(tail, 7.0f);
  EXPECT_FLOAT_EQ(mesh.vertices().front().color.a, trail.colour.a) << "the head is solid";

  mesh.clear();
  mesh.addTrails({}, view, 0.6);
  EXPECT_EQ(mesh.remembered(), 0u) << "a trail not drawn forgets its path";
  EXPECT_TRUE(mesh.vertices().empty());
}

TEST(EffectsMesh, AStillTrailDrawsNothing) {
  Trail trail;
  EffectsMesh mesh;
  for (int frame = 0; frame < 5; ++frame) {
    mesh.clear();
    mesh.addTrails({{ObjectId{1, 1, 1}, Vec3(3, 0, 3), &trail}}, viewFromBehind(), frame * 0.02);
  }
  EXPECT_TRUE(mesh.vertices().empty());
}

// The seed alone decides the spark pattern, so a fresh mesh with seed 4 repeats it exactly and
// seed 5 differs.
TEST(EffectsMesh, BurstsRepeatForTheSameObjectAndFadeOut) {
  const View view = viewFromBehind();
  const auto sparks = [&](std::uint32_t seed, float progress) {
    EffectsMesh mesh;
    mesh.addBursts({{Vec3(0, 1, 5), progress, 1.0f, seed}}, view);
    return mesh.vertices();
  };
  const std::vector<ColorVertex> a = sparks(4, 0.5f), again = sparks(4, 0.5f), other = sparks(5, 0.5f);
  // Six vertices make one spark: two triangles.
  ASSERT_EQ(a.size(), static_cast<std::size_t>(EffectsMesh::kSparks * 6));
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, again[i].position);
  EXPECT_NE(a[0].position, other[0].position);
  EXPECT_FLOAT_EQ(sparks(4, 0.0f)[0].color.a, 1.0f);
  EXPECT_FLOAT_EQ(sparks(4, 1.0f)[0].color.a, 0.0f);
  for (const ColorVertex& v : a) EXPECT_LT(glm::distance(v.position, Vec3(0, 1, 5)), 2.0f);
}

}  // namespace
