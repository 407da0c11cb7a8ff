#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
#include "rig/shooting_mechanic.h"
#include "rig/spline_move.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"
#include "support/bundled_content.h"
#include "support/gate_pairs.h"
#include "track/bonus_gate.h"
#include "track/gate.h"
#include "track/paired_gates.h"

namespace {

enum class Steer { Straight, Left, Right };

void PrintTo(Steer steer, std::ostream* out) {
  *out << (steer == Steer::Straight ? "Straight" : steer == Steer::Left ? "Left" : "Right");
}

// Every bundled layout, played by the real rig of scene 2: it must shoot or run
// its way through whatever stands on the track and reach the end of the level.
// Running straight it goes between the gates of a pair; held to one side it goes
// through the gate on that side of every pair, and never the other.
class BundledLayoutRun : public PhysicsGameplayTest, public ::testing::WithParamInterface<std::tuple<int, Steer>> {};

TEST_P(BundledLayoutRun, TheRigReachesTheEndTakingOnlyTheGateOfAPairOnItsSide) {
  const auto [layout, steer] = GetParam();
  if (static_cast<std::size_t>(layout) >= content.levels.size()) GTEST_SKIP() << "fewer bundled layouts";
  content.onlyLayout = layout;
  playLevel(1);
  ASSERT_EQ(ReferenceManager::gameIndex, layout);
  ASSERT_TRUE(press("StartButton"));
  if (steer != Steer::Straight) input.setKey(steer == Steer::Left ? engine::Key::Left : engine::Key::Right, true);
  for (int f = 0; f < 60 * 90 && PlayerPrefManager::getLevel() == 1; ++f) frame();
  EXPECT_EQ(PlayerPrefManager::getLevel(), 2) << "layout " << layout << " was completed";
  for (const GatePair& pair : gatePairs(world)) {
    SCOPED_TRACE(pair.line());
    EXPECT_EQ(pair.leftEntered, steer == Steer::Left);
    EXPECT_EQ(pair.rightEntered, steer == Steer::Right);
  }
}

std::string runName(const ::testing::TestParamInfo<std::tuple<int, Steer>>& info) {
  const char* const steer[] = {"Straight", "Left", "Right"};
  return "Layout" + std::to_string(std::get<0>(info.param) + 1) + steer[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Layouts, BundledLayoutRun,
                         ::testing::Combine(::testing::Range(0, bundledLayoutCount()),
                                            ::testing::Values(Steer::Straight, Steer::Left, Steer::Right)),
                         runName);

// A fast swipe across the track (its full width in 0.15 s) made as the rig enters
// the left gate of a pair carries the rig on through the right one a few frames
// later: the right gate, spent the moment the left was taken, stays standing,
// drawn dimmed, and gives nothing. Every pair of every bundled layout.
class BundledLayoutSwipe : public PhysicsGameplayTest, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr int kSwipeFrames = 9;  // 0.15 s
  static constexpr float kReach = 0.5f;   // the rig's radius and half a gate's depth: touching

  // The gate standing at (x, z) among the layout's stat and bonus gates.
  template <class G>
  const engine::GameObject* gateAt(float x, float z) const {
    for (const engine::GameObject* root : world.roots()) {
      std::vector<G*> gates;
      root->getComponentsInChildren(gates, true);
      for (const G* gate : gates) {
        const engine::Vec3 at = gate->gameObject().position();
        if (!gate->gameObject().isTemplate() && std::abs(at.x - x) < 0.01f && std::abs(at.z - z) < 0.01f)
          return &gate->gameObject();
      }
    }
    return nullptr;
  }
  const engine::GameObject* gateAt(float x, float z) const {
    const engine::GameObject* stat = gateAt<Gate>(x, z);
    return stat ? stat : gateAt<BonusGate>(x, z);
  }

  // One full-width stroke of a finger, `frames` long.
  void swipe(float fromX, float toX) {
    const int finger = input.touchDown({fromX, 600});
    for (int f = 1; f <= kSwipeFrames; ++f) {
      frame();
      input.setTouch(finger, {fromX + (toX - fromX) * static_cast<float>(f) / kSwipeFrames, 600});
    }
    frame();
    input.endTouch(finger);
  }

  float rigZ() const { return ReferenceManager::instance->splineMove->gameObject().position().z; }
};

bool gone(const engine::GameObject& gate) { return !gate.activeInHierarchy(); }

TEST_P(BundledLayoutSwipe, ASwipeFromTheLeftGateOfAPairNeverTakesTheRightOne) {
  const int layout = GetParam();
  if (static_cast<std::size_t>(layout) >= content.levels.size()) GTEST_SKIP() << "fewer bundled layouts";
  content.onlyLayout = layout;
  playLevel(1);
  ASSERT_TRUE(press("StartButton"));
  frame();  // the spawners have placed their gates
  std::vector<GatePair> pairs = gatePairs(world);
  std::sort(pairs.begin(), pairs.end(), [](const GatePair& a, const GatePair& b) { return a.z < b.z; });
  ASSERT_FALSE(pairs.empty());
  const float width = static_cast<float>(input.screenWidth());
  int fromLeft = 0;
  for (const GatePair& pair : pairs) {
    SCOPED_TRACE(pair.line());
    const engine::GameObject* left = gateAt(pair.leftX, pair.z);
    const engine::GameObject* right = gateAt(pair.rightX, pair.z);
    ASSERT_TRUE(left && right);
    // Held to the left until the rig is a frame or two short of the gate's face.
    input.setKey(engine::Key::Left, true);
    float z = rigZ(), step = 0.0f;
    for (int f = 0; f < 60 * 30 && z + 1.5f * step < pair.z - kReach; ++f) {
      frame();
      step = rigZ() - z;
      z = rigZ();
    }
    input.setKey(engine::Key::Left, false);
    if (z < pair.z - kReach) {
      swipe(0.0f, width);
      for (int f = 0; f < 60 * 5 && rigZ() < pair.z + 1.5f; ++f) frame();
      if (gone(*left)) {
        ++fromLeft;
        EXPECT_FALSE(gone(*right)) << "the right gate was taken too";
      }
    }
    swipe(width, 0.0f);
  }
  EXPECT_GE(fromLeft, static_cast<int>(pairs.size()) - 1) << "the swipe started in the left gate at nearly every pair";
}

// The brightest channel of anything drawn of the gate standing at x, z: its
// meshes and sprites, and its labels.
float brightestDrawnAt(const engine::DrawList& list, float x, float z) {
  float brightest = 0.0f;
  const auto near = [&](engine::Vec3 at) { return std::abs(at.x - x) < 1.6f && std::abs(at.z - z) < 0.3f; };
  for (const auto* draws : {&list.opaque(), &list.translucent()})
    for (const engine::MeshDraw& draw : *draws)
      if (near(engine::Vec3(draw.model[3])))
        brightest = std::max({brightest, draw.color.r, draw.color.g, draw.color.b});
  for (const engine::LabelDraw& label : list.labels())
    if (near(engine::Vec3(label.model[3])))
      brightest = std::max({brightest, label.text->color.r, label.text->color.g, label.text->color.b});
  return brightest;
}

// Layout 1 opens with a damage gate on the left and FireRate +4 on the right: the
// swipe from the left gate takes the damage alone, and the fire-rate gate stands
// on, dimmed, for the rest of the run past it.
TEST_F(BundledLayoutSwipe, TheGateLeftStandingIsDrawnDimmedAndGivesNothing) {
  content.onlyLayout = 0;
  playLevel(1);
  ASSERT_TRUE(press("StartButton"));
  const ShootingMechanic& guns = *ShootingMechanic::instance;
  engine::FontAtlas font{engine::embeddedFont()};
  engine::DrawList list{font};
  input.setKey(engine::Key::Left, true);
  while (rigZ() < 14.0f - kReach - 0.3f) frame();
  input.setKey(engine::Key::Left, false);
  list.gather(world, 540, 960);
  EXPECT_GT(brightestDrawnAt(list, 1.95f, 14.0f), 0.9f) << "the right gate stands bright before the choice";
  const float damage = guns.shootDamage, fireRate = guns.shootFireRate;
  swipe(0.0f, static_cast<float>(input.screenWidth()));
  while (rigZ() < 16.0f) frame();
  EXPECT_GT(guns.shootDamage, damage) << "the left gate was taken";
  EXPECT_FLOAT_EQ(guns.shootFireRate, fireRate) << "the right gate gave nothing";
  list.gather(world, 540, 960);
  const float dimmed = brightestDrawnAt(list, 1.95f, 14.0f);
  EXPECT_GT(dimmed, 0.0f) << "it is still drawn";
  EXPECT_LE(dimmed, kSpentShade + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BundledLayoutSwipe, ::testing::Range(0, bundledLayoutCount()),
                         [](const auto& test) { return "Layout" + std::to_string(test.param + 1); });

}  // namespace
