// What a frame draws and from where: only live, active, enabled things; glass
// after solids, farthest first; the view a player expects in each kind of scene.

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

using namespace engine;

class DrawListTest : public GameTest {
 protected:
  // The position is local to the parent. An alpha of 1, the default, makes a solid; the glass
  // shapes pass a lower one.
  GameObject& shape(const char* name, Vec3 at, Vec4 color = {1, 1, 1, 1}, GameObject* parent = nullptr) {
    GameObject& o = world.create(name, parent);
    o.setLocalPosition(at);
    o.addComponent<MeshRenderer>().material.color = color;
    return o;
  }
  // No viewport is set on the camera here, because gathering hands it the 540 x 960 size.
  GameObject& camera(const char* name, Vec3 at, const char* tag = nullptr) {
    GameObject& o = world.create(name);
    o.setLocalPosition(at);
    if (tag) o.setTag(tag);
    o.addComponent<Camera>();
    return o;
  }
  void gather() { list.gather(world, 540, 960); }

  FontAtlas font{embeddedFont()};
  DrawList list{font};
};

// Each object left out fails for a different reason: UnderHidden is active itself but its parent
// is not, Off has only its renderer disabled, and Prefab is a template rather than a live object.
// That leaves Child at z = 1 and Visible at z = 4.
TEST_F(DrawListTest, OnlyActiveObjectsAndEnabledRenderersAreDrawn) {
  loadScene(2, [&](World&) {
    GameObject& parent = world.create("Parent");
    shape("Child", {0, 0, 1}, {1, 1, 1, 1}, &parent);
    parent.setActive(true);
    GameObject& hidden = world.create("Hidden");
    shape("UnderHidden", {0, 0, 2}, {1, 1, 1, 1}, &hidden);
    hidden.setActive(false);
    shape("Off", {0, 0, 3}).getComponent<MeshRenderer>()->setEnabled(false);
    shape("Visible", {0, 0, 4});
    GameObject& prefab = world.createTemplate("Prefab");
    prefab.addComponent<MeshRenderer>();
  });
  gather();
  ASSERT_EQ(list.opaque().size(), 2u);
  // Column 3 of the model matrix is the translation, so its z tells which shape an entry came
  // from.
  EXPECT_FLOAT_EQ(list.opaque()[0].model[3].z, 1.0f) << "a child drawn at its parent's pose";
  EXPECT_FLOAT_EQ(list.opaque()[1].model[3].z, 4.0f);
  EXPECT_TRUE(list.translucent().empty());
}

// The camera at a gate it passes through: it never looks out from inside a solid.
TEST_F(DrawListTest, WhatTheEyeReachesIsLeftOutAndWhatComesNearFadesIntoGlass) {
  // A unit cube at z = 0.2 spans -0.3 to 0.7 and so holds the eye at the origin. Near starts as a
  // solid but moves to the translucent list because it fades, which leaves Clear as the one opaque
  // entry.
  loadScene(2, [&](World&) {
    camera("Main", {0, 0, 0}, Camera::kMainTag);
    shape("Around", {0, 0, 0.2f}, {0.3f, 0.3f, 0.3f, 1});  // the eye is inside it
    shape("Near", {0, 0, 1.2f});                           // its face 0.7 units ahead
    shape("Clear", {0, 0, 5});
    shape("NearGlass", {0.4f, 0, 1.2f}, {0, 0, 1, 0.5f});
  });
  gather();
  ASSERT_EQ(list.opaque().size(), 1u);
  EXPECT_FLOAT_EQ(list.opaque()[0].model[3].z, 5.0f);
  ASSERT_EQ(list.translucent().size(), 2u) << "the solid inside which the eye stands is not drawn";
  for (const MeshDraw& draw : list.translucent()) {
    EXPECT_FLOAT_EQ(draw.model[3].z, 1.2f);
    EXPECT_GT(draw.color.a, 0.0f);
  }
  // Near and NearGlass share a depth of 1.2, so their order is not relied on; x = 0 picks out the
  // solid. The glass began at alpha 0.5 and would pass the check below without any fading.
  const float nearSolid =
      list.translucent()[0].model[3].x == 0.0f ? list.translucent()[0].color.a : list.translucent()[1].color.a;
  EXPECT_LT(nearSolid, 1.0f) << "the near solid fades";
}

// Behind the rig, the camera overtakes an add-gun gate flying to the gun table:
// what stands on the sight line to the rig turns to faint glass; the road under
// it, a post beside it and what lies ahead stay solid.
TEST_F(DrawListTest, WhatStandsBetweenTheEyeAndTheRigIsFaintGlass) {
  loadScene(2, [&](World&) {
    GameObject& rig = world.create("Rig");
    rig.setTag(DrawList::kPlayerTag);
    rig.setLocalPosition({0, 0, 30});
    shape("Body", {0, 1, 30}, {0, 0, 1, 1}, &rig).setLocalPosition({0, 1, 0});  // the rig's own mesh
    shape("Drum", {0, 3.5f, 26.5f});                                            // halfway from the eye to the rig
    shape("Post", {3, 3.5f, 26.5f});
    shape("Road", {0, 0, 30}).setLocalScale({6, 0.1f, 100});
    shape("Ahead", {0, 1, 36});
  });
  gather();
  ASSERT_EQ(list.view().eye, Vec3(0, 0, 30) + kChaseOffset) << "the chase view";
  ASSERT_EQ(list.translucent().size(), 1u);
  EXPECT_FLOAT_EQ(list.translucent()[0].model[3].y, 3.5f);
  EXPECT_FLOAT_EQ(list.translucent()[0].model[3].x, 0.0f);
  EXPECT_LE(list.translucent()[0].color.a, DrawList::kHidingAlpha);
  EXPECT_EQ(list.opaque().size(), 4u) << "the rig, the post, the road and what is ahead";
}

// The translucent things are created at depths 5, 20 and 12 but must come out as 20, 12, 5, so
// creation order cannot pass for sorting. The solid at 8 lies between them and still goes to its
// own list.
TEST_F(DrawListTest, GlassAndSpritesFollowTheSolidsFarthestFirst) {
  loadScene(2, [&](World&) {
    camera("Main", {0, 0, 0}, Camera::kMainTag);
    shape("NearGlass", {0, 0, 5}, {0, 0, 1, 0.4f});
    shape("Solid", {0, 0, 8});
    GameObject& sprite = world.create("Sprite");
    sprite.setLocalPosition({0, 0, 20});
    sprite.addComponent<SpriteRenderer>().size = {2, 3};
    shape("MidGlass", {0, 0, 12}, {0, 1, 0, 0.5f});
  });
  gather();
  ASSERT_EQ(list.opaque().size(), 1u);
  ASSERT_EQ(list.translucent().size(), 3u);
  EXPECT_FLOAT_EQ(list.translucent()[0].depth, 20.0f);
  EXPECT_FALSE(list.translucent()[0].lit) << "the sprite";
  EXPECT_FLOAT_EQ(list.translucent()[0].model[0].x, 2.0f) << "a sprite spans its size";
  EXPECT_FLOAT_EQ(list.translucent()[0].model[1].y, 3.0f);
  EXPECT_FLOAT_EQ(list.translucent()[1].depth, 12.0f);
  EXPECT_FLOAT_EQ(list.translucent()[2].depth, 5.0f);
}

// A label keeps its world size: it fades out far along the view, as it passes
// over the eye, and as its line shrinks on screen below 2.8 % of the frame's
// width (gone at 2 %). With the 60°
// view of a 540x960 frame, a line of 1 unit at depth d is 831/d pixels tall.
TEST_F(DrawListTest, WorldLabelsFadeWithDistanceAndWithTheirSizeOnScreen) {
  struct Case {
    float z, size, fade;
    const char* why;
  };
  const Case cases[] = {
      {10.0f, 2.0f, 1.0f, "near and large"},
      {35.0f, 2.0f, 1.0f, "where the fade by distance begins"},
      {52.5f, 2.0f, 0.5f, "halfway through the fade by distance"},
      {70.0f, 2.0f, 0.0f, "at the reach of labels"},
      {30.0f, 0.468f, 0.5f, "a line of 13 pixels: halfway through the fade by size"},
      {30.0f, 0.36f, 0.0f, "a line of 10 pixels: too small to read"},
      {3.75f, 0.5f, 0.5f, "passing over the eye"},
      {2.0f, 0.5f, 0.0f, "about to reach the eye"},
      {-5.0f, 2.0f, 0.0f, "behind the eye"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    loadScene(2, [&](World&) {
      camera("Main", {0, 0, 0}, Camera::kMainTag);
      GameObject& label = world.create("Label");
      label.setLocalPosition({0, 0, c.z});
      WorldText& text = label.addComponent<WorldText>();
      text.text = "Range";
      text.size = c.size;
    });
    gather();
    ASSERT_EQ(list.labels().size(), 1u);
    EXPECT_NEAR(list.labels()[0].fade, c.fade, 0.02f);
  }
}

// Once the rig has run past a gate or a box, its label fades out over two units
// instead of sweeping, huge, under the rig at the bottom of the screen.
TEST_F(DrawListTest, WorldLabelsTheRigHasRunPastFadeOut) {
  struct Case {
    float z, fade;
    const char* why;
  };
  const Case cases[] = {
      {24.0f, 1.0f, "ahead of the rig"},
      {20.0f, 1.0f, "level with the rig"},
      {19.0f, 0.5f, "one unit behind"},
      {18.0f, 0.0f, "two units behind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    loadScene(2, [&](World&) {
      camera("Main", {0, 0, 0}, Camera::kMainTag);
      GameObject& rig = world.create("Rig");
      rig.setTag(DrawList::kPlayerTag);
      rig.setLocalPosition({0, 0, 20});
      GameObject& label = world.create("Label");
      label.setLocalPosition({3, 0, c.z});
      WorldText& text = label.addComponent<WorldText>();
      text.text = "42";
      text.size = 2.0f;
    });
    gather();
    ASSERT_EQ(list.labels().size(), 1u);
    EXPECT_NEAR(list.labels()[0].fade, c.fade, 0.02f);
  }
}

// Side by side and in line along the view, as a gate pair and the pair behind it
// stand: labels far off keep their places instead of growing into each other,
// and of two that meet on screen only the nearer shows; a passing number gives way.
TEST_F(DrawListTest, WorldLabelsNeverCoverEachOtherOnScreen) {
  struct Placed {
    const char* text;
    Vec3 at;
    float size = 0.9f;
    bool givesWay = false;
  };
  struct Case {
    const char* why;
    std::vector<Placed> labels;
    std::vector<bool> shown;
  };
  const std::vector<Case> cases = {
      {"a far pair of gates", {{"FireRate", {-1.95f, 2, 30}, 0.5f}, {"FireRate", {1.95f, 2, 30}, 0.5f}}, {true, true}},
      {"a kind over its count", {{"Damage", {0, 2.3f, 20}, 0.5f}, {"+4", {0, 1.4f, 20}}}, {true, true}},
      {"a gate behind a gate", {{"Range", {0.5f, 2, 30}}, {"Damage", {0, 1, 15}}}, {false, true}},
      {"the same place", {{"+1", {0, 2, 15}}, {"+2", {0, 2, 15}}}, {true, false}},
      {"a hit number over a count", {{"-3", {0, 2, 10}, 0.9f, true}, {"12", {0, 2.1f, 14}}}, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    loadScene(2, [&](World&) {
      camera("Main", {0, 0, 0}, Camera::kMainTag);
      for (const Placed& placed : c.labels) {
        GameObject& object = world.create("Label");
        object.setLocalPosition(placed.at);
        WorldText& text = object.addComponent<WorldText>();
        text.text = placed.text;
        text.size = placed.size;
        text.givesWay = placed.givesWay;
      }
    });
    gather();
    ASSERT_EQ(list.labels().size(), c.shown.size());
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(list.labels()[i].fade > 0.0f, c.shown[i]) << c.labels[i].text;
  }
}

// A far target's number projected up into the HUD's top row never sits on the
// HUD's level label: it fades as it comes near and is left out over it, while
// the bare full-screen panel the label stands on hides nothing.
TEST_F(DrawListTest, WorldLabelsFadeOutWhereTheyWouldCoverTheUi) {
  struct Case {
    const char* why;
    float height;  // of the world label at depth 20; the HUD label projects to 9.86
    float least, most;
  };
  const std::vector<Case> cases = {
      {"over the HUD's label", 9.86f, 0.0f, 0.0f},
      {"just under it", 8.6f, 0.01f, 0.99f},
      {"in the middle of the screen", 2.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    loadScene(2, [&](World&) {
      camera("Main", {0, 0, 0}, Camera::kMainTag);
      GameObject& canvas = world.create("Canvas");
      canvas.addComponent<Canvas>();
      RectTransform::fullScreen(canvas);
      GameObject& panel = world.create("Hud", &canvas);
      RectTransform::fullScreen(panel);
      GameObject& level = world.create("Level", &panel);
      RectTransform::at(level, {0.5f, 1.0f}, {0, -140}, {300, 90});
      level.addComponent<Text>().text = "LEVEL 5";
      GameObject& target = world.create("Target");
      target.setLocalPosition({0, c.height, 20});
      target.addComponent<WorldText>().text = "208";
    });
    gather();
    ASSERT_EQ(list.labels().size(), 1u);
    EXPECT_GE(list.labels()[0].fade, c.least);
    EXPECT_LE(list.labels()[0].fade, c.most);
  }
}

// The box a label claims is where its glyphs are drawn: around the point its
// anchor projects to, wider than tall for a word, a line height tall.
TEST_F(DrawListTest, ALabelsScreenBoxIsWhereItsGlyphsAreDrawn) {
  loadScene(2, [&](World&) {
    camera("Main", {0, 0, 0}, Camera::kMainTag);
    GameObject& object = world.create("Label");
    object.setLocalPosition({1, 0.5f, 10});
    object.addComponent<WorldText>().text = "Range";
  });
  gather();
  ASSERT_EQ(list.labels().size(), 1u);
  const LabelDraw& label = list.labels()[0];
  const float line = 831.4f / 10.0f;  // pixels of one unit at depth 10
  EXPECT_NEAR(label.screen.center().x, 270.0f + line, 0.15f * line);
  EXPECT_NEAR(label.screen.center().y, 480.0f + 0.5f * line, 0.3f * line);
  EXPECT_GT(label.screen.size().x, 2.0f * line) << "five letters";
  EXPECT_GT(label.screen.size().y, 0.6f * line);
  EXPECT_LT(label.screen.size().y, 1.4f * line);
}

TEST_F(DrawListTest, LabelsTrailsAndPlayingEffectsAreGathered) {
  loadScene(2, [&](World&) {
    world.create("Label").addComponent<WorldText>().text = "12";
    world.create("Trail").addComponent<Trail>();
    world.create("Burst").addComponent<ParticleEffect>();
    world.create("Quiet").addComponent<ParticleEffect>().playOnEnable = false;
  });
  gather();
  ASSERT_EQ(list.labels().size(), 1u);
  EXPECT_EQ(list.labels()[0].text->text, "12");
  EXPECT_EQ(list.trails().size(), 1u);
  ASSERT_EQ(list.bursts().size(), 1u) << "an effect that is not playing draws nothing";
  // No time has passed since the effect was enabled by the scene load. Half a second later
  // progress is about 0.5, so the check leans on a default duration of about one second.
  EXPECT_FLOAT_EQ(list.bursts()[0].progress, 0.0f);
  advance(0.5f);
  gather();
  EXPECT_NEAR(list.bursts()[0].progress, 0.5f, 0.02f);
}

// The three choices are reached by switching cameras off one after another in a single scene. The
// player stands away from the origin, so a chase view that ignored its position would miss the
// expected eye.
TEST_F(DrawListTest, TheViewIsASwitchedOnCameraThenTheMainCameraThenAChaseViewBehindThePlayer) {
  GameObject* main = nullptr;
  GameObject* table = nullptr;
  GameObject* player = nullptr;
  loadScene(2, [&](World&) {
    player = &world.create("Rig");
    player->setTag(DrawList::kPlayerTag);
    player->setLocalPosition({1, 0, 30});
    main = &camera("Main", {0, 5, -5}, Camera::kMainTag);
    table = &camera("TableCamera", {4, 4, -3});
    table->setActive(false);
  });
  gather();
  EXPECT_EQ(list.view().eye, Vec3(0, 5, -5)) << "the main camera";
  EXPECT_EQ(main->getComponent<Camera>()->pixelHeight, 960) << "the camera learns the viewport";

  table->setActive(true);
  gather();
  EXPECT_EQ(list.view().eye, Vec3(4, 4, -3)) << "a view switched on wins";

  // One camera is turned off through its component and the other through its object; either way it
  // must stop counting as a candidate.
  table->getComponent<Camera>()->setEnabled(false);
  main->setActive(false);
  gather();
  EXPECT_EQ(list.view().eye, Vec3(1, 0, 30) + kChaseOffset) << "no camera: behind and above the player";
  const Vec3 forward = list.view().forward();
  EXPECT_GT(forward.z, 0.5f) << "looking down the track";
  EXPECT_LT(forward.y, 0.0f) << "and down at the rig";
  // After the division by w, 0 is the middle of the screen and negative y its lower half.
  const Vec4 playerOnScreen = list.view().projection * list.view().view * Vec4(1, 0, 30, 1);
  EXPECT_NEAR(playerOnScreen.x / playerOnScreen.w, 0.0f, 1e-4f) << "the rig is centred";
  EXPECT_LT(playerOnScreen.y / playerOnScreen.w, 0.0f) << "in the lower half";
  // A point one unit to the player's +x side must land right of centre, which catches a mirrored
  // view matrix that the centred player alone would not reveal.
  const Vec4 rightOfPlayer = list.view().projection * list.view().view * Vec4(2, 0, 30, 1);
  EXPECT_GT(rightOfPlayer.x / rightOfPlayer.w, 0.0f) << "+x is the screen's right, as with a scene camera";
}

}  // namespace
