/*
 * Checks the arithmetic and the press rules of the UI widgets. The fill and scale tests use bare
 * Image and Canvas objects, while the others build small object trees in the fixture's world,
 * because nesting, hiding, destruction and copying involve several objects. Window sizes go in as
 * pixels, and rects come out in reference units, where a same-shape window measures 1080 by 1920.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/call_counter.h"
#include "support/game_test.h"

namespace engine {
namespace {

using UiTest = GameTest;

TEST(ImageFill, IsClampedToZeroOne) {
  struct Case {
    float given, stored;
  };
  // NaN needs a row of its own because it fails every ordered comparison, so a plain min/max clamp
  // can let it through. It must be stored as 0, while infinity ends at 1 like other values above
  // the range.
  const std::vector<Case> cases = {{0.25f, 0.25f},
                                   {-0.5f, 0.0f},
                                   {1.5f, 1.0f},
                                   {0.0f, 0.0f},
                                   {1.0f, 1.0f},
                                   {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                   {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const Case& c : cases) {
    Image image;
    image.setFillAmount(c.given);
    EXPECT_EQ(image.fillAmount(), c.stored) << "given " << c.given;
  }
}

TEST(CanvasScale, BlendsWidthAndHeightInLogSpace) {
  struct Case {
    Vec2 window;
    float match, scale;
  };
  // Match 0 follows the width and 1 the height. At 2160x960 the ratios are 2 and 0.5; halfway
  // between their logarithms is 0, so the scale is 1, where a linear mean would give 1.25. An
  // empty window has no usable ratio and falls back to 1.
  const std::vector<Case> cases = {{{1080, 1920}, 0.5f, 1.0f}, {{540, 960}, 0.5f, 0.5f},  {{1080, 960}, 0.0f, 1.0f},
                                   {{1080, 960}, 1.0f, 0.5f},  {{2160, 960}, 0.5f, 1.0f}, {{0, 0}, 0.5f, 1.0f}};
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(c.window), c.scale, 1e-5f) << c.window.x << "x" << c.window.y;
  }
  Canvas canvas;
  EXPECT_EQ(canvas.rect({540, 960}).max, Vec2(1080, 1920)) << "a same-shape window shows the reference area";
}

TEST_F(UiTest, RectsNestInsideTheirParentsAndTheCanvas) {
  GameObject& root = world.create("canvas");
  root.addComponent<Canvas>();
  GameObject& panel = world.create("panel", &root);
  RectTransform::fullScreen(panel);
  GameObject& label = world.create("label", &panel);
  RectTransform& layout = RectTransform::at(label, {0.5f, 1.0f}, {0, -100}, {400, 80});

  // The anchor (0.5, 1) lies at (540, 1920) in the full-screen panel, and the offset moves it to
  // (540, 1820). With the pivot in the middle, half of 400x80 extends each way, giving 340..740 by
  // 1780..1860.
  const Rect r = layout.rect({540, 960});
  EXPECT_EQ(r.min, Vec2(340, 1780));
  EXPECT_EQ(r.max, Vec2(740, 1860));
  layout.pivot = {0.0f, 0.0f};
  EXPECT_EQ(layout.rect({540, 960}).min, Vec2(540, 1820)) << "the pivot is the point that sits at the position";
}

TEST_F(UiTest, PressRunsActionsInOrderOnlyWhenPressable) {
  GameObject& panel = world.create("panel");
  GameObject& control = world.create("start", &panel);
  Button& button = control.addComponent<Button>();
  CallCounter& counter = world.create("target").addComponent<CallCounter>();
  std::vector<int> order;
  button.onClick(counter, &CallCounter::count);
  // Records the count seen when this action runs: 1 if the counting action went first, 0 if the
  // order were reversed.
  button.onClick<CallCounter>(counter, [&](CallCounter& c) { order.push_back(c.calls); });

  EXPECT_TRUE(button.press());
  EXPECT_EQ(counter.calls, 1);
  EXPECT_EQ(order, std::vector<int>{1}) << "actions run in binding order";

  button.interactable = false;
  EXPECT_FALSE(button.press());
  button.interactable = true;
  panel.setActive(false);
  EXPECT_FALSE(button.press()) << "a button in a hidden panel cannot be pressed";
  // Shown again first, so that the disabled component is the one reason left for the next refusal.
  panel.setActive(true);
  button.setEnabled(false);
  EXPECT_FALSE(button.press());
  EXPECT_EQ(counter.calls, 1);
}

TEST_F(UiTest, ActionsOfADestroyedTargetAreSkipped) {
  Button& button = world.create("start").addComponent<Button>();
  GameObject& doomed = world.create("gone");
  CallCounter& gone = doomed.addComponent<CallCounter>();
  CallCounter& kept = world.create("kept").addComponent<CallCounter>();
  button.onClick(gone, &CallCounter::count);
  button.onClick(kept, &CallCounter::count);
  world.destroy(doomed);
  // Lets a frame pass after the destroy; from here on only the surviving counter is read.
  world.step(1.0f / 60);
  EXPECT_TRUE(button.press());
  EXPECT_EQ(kept.calls, 1);
}

TEST_F(UiTest, ACopiedPanelsButtonCallsTheCopiedTarget) {
  GameObject& prefab = world.createTemplate("panel");
  CallCounter& inside = prefab.addComponent<CallCounter>();
  CallCounter& outside = world.create("outside").addComponent<CallCounter>();
  Button& templateButton = world.create("button", &prefab).addComponent<Button>();
  templateButton.onClick(inside, &CallCounter::count);
  templateButton.onClick(outside, &CallCounter::count);

  // The target inside the template must be swapped for its counterpart in the copy, while the one
  // outside stays shared by both.
  GameObject& copy = world.instantiate(prefab);
  ASSERT_TRUE(copy.child(0)->getComponent<Button>()->press());
  EXPECT_EQ(copy.getComponent<CallCounter>()->calls, 1);
  EXPECT_EQ(inside.calls, 0);
  EXPECT_EQ(outside.calls, 1);
}

}  // namespace
}  // namespace engine
