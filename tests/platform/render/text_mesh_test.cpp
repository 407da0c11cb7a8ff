// Labels land where their alignment puts them, line by line, and long texts
// shrink to fit their box instead of spilling out of it.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/label_font.h"
#include "platform/render/text_mesh.h"

namespace {

using namespace engine;

// Starts inside out so the first vertex sets both corners; with no vertices low stays above high.
struct Extent {
  Vec2 low{1e9f}, high{-1e9f};
};

Extent extentOf(const std::vector<ColorVertex>& vertices) {
  Extent e;
  for (const ColorVertex& v : vertices) {
    e.low = glm::min(e.low, Vec2(v.position));
    e.high = glm::max(e.high, Vec2(v.position));
  }
  return e;
}

// 400 wide and 200 high, centred on (300, 300), with y growing upwards, so Top means the larger y.
const Rect kBox{{100.0f, 200.0f}, {500.0f, 400.0f}};

struct AlignCase {
  HorizontalAlign horizontal;
  VerticalAlign vertical;
  const char* name;
};

// Each case changes both axes at once, and the two switches then check them separately. The
// tolerances are there because the ink of a glyph does not fill its advance width or its line
// height exactly.
TEST(TextMesh, EachAlignmentPutsTheTextAgainstItsSideOfTheBox) {
  const AlignCase cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, "left top"},
      {HorizontalAlign::Center, VerticalAlign::Middle, "centre middle"},
      {HorizontalAlign::Right, VerticalAlign::Bottom, "right bottom"},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextMesh mesh(labelFont());
    mesh.add("HELLO", kBox, {60.0f, c.horizontal, c.vertical, Vec4(1.0f)}, Mat4(1.0f));
    // Five letters, each a quad of two triangles.
    ASSERT_EQ(mesh.vertices().size(), 5u * 6u);
    const Extent e = extentOf(mesh.vertices());
    EXPECT_TRUE(e.low.x >= kBox.min.x - 1 && e.high.x <= kBox.max.x + 1 && e.low.y >= kBox.min.y - 1 &&
                e.high.y <= kBox.max.y + 1);
    switch (c.horizontal) {
      case HorizontalAlign::Left:
        EXPECT_NEAR(e.low.x, kBox.min.x, 6.0f);
        break;
      case HorizontalAlign::Right:
        EXPECT_NEAR(e.high.x, kBox.max.x, 6.0f);
        break;
      case HorizontalAlign::Center:
        EXPECT_NEAR((e.low.x + e.high.x) / 2, kBox.center().x, 3.0f);
        break;
    }
    switch (c.vertical) {
      case VerticalAlign::Top:
        EXPECT_NEAR(e.high.y, kBox.max.y, 15.0f);
        break;
      case VerticalAlign::Bottom:
        EXPECT_NEAR(e.low.y, kBox.min.y, 20.0f);
        break;
      case VerticalAlign::Middle:
        EXPECT_NEAR((e.low.y + e.high.y) / 2, kBox.center().y, 8.0f);
        break;
    }
  }
}

TEST(TextMesh, LinesStackDownwardsAndCentreEachOnItsOwn) {
  TextMesh one(labelFont()), two(labelFont());
  const TextStyle style{40.0f, HorizontalAlign::Center, VerticalAlign::Middle, Vec4(1.0f)};
  one.add("WIDE LINE", kBox, style, Mat4(1.0f));
  two.add("WIDE LINE\nI", kBox, style, Mat4(1.0f));
  ASSERT_EQ(two.vertices().size(), one.vertices().size() + 6);
  const std::vector<ColorVertex> second(two.vertices().end() - 6, two.vertices().end());
  const Extent first = extentOf({two.vertices().begin(), two.vertices().end() - 6}), below = extentOf(second);
  EXPECT_LT(below.high.y, first.low.y + 5.0f) << "the second line is under the first";
  EXPECT_NEAR((below.low.x + below.high.x) / 2, kBox.center().x, 4.0f);
}

TEST(TextMesh, TheTransformPlacesTheGlyphsAndClearStartsAgain) {
  TextMesh mesh(labelFont());
  // A box of no size acts as an anchor: centred text is laid out around the origin and the
  // transform then carries it to (10, 0, 5).
  const Rect point{Vec2(0.0f), Vec2(0.0f)};
  const TextStyle style{1.0f, HorizontalAlign::Center, VerticalAlign::Middle, {1, 0, 0, 1}};
  mesh.add("8", point, style, glm::translate(Mat4(1.0f), Vec3(10.0f, 0.0f, 5.0f)));
  ASSERT_EQ(mesh.vertices().size(), 6u);
  for (const ColorVertex& v : mesh.vertices()) {
    EXPECT_NEAR(v.position.x, 10.0f, 0.5f);
    EXPECT_NEAR(v.position.y, 0.0f, 0.6f);
    EXPECT_FLOAT_EQ(v.position.z, 5.0f);
    EXPECT_EQ(v.color, Vec4(1, 0, 0, 1));
  }
  mesh.clear();
  // Adding an empty text after clear() shows both that the six old vertices are gone and that no
  // new ones appear.
  mesh.add("", point, style, Mat4(1.0f));
  EXPECT_TRUE(mesh.vertices().empty());
}

TEST(TextMesh, LongTextShrinksToItsWidthButNeverBelowHalfSize) {
  // Text that already fits keeps its size and is not enlarged to fill the width.
  EXPECT_FLOAT_EQ(fittedSize(labelFont(), "OK", 50.0f, 1000.0f), 50.0f);
  const float width = labelFont().lineWidth("CLAIM (10)", 80.0f);
  // Width grows in step with size, so 0.8 of the width means a size of about 64.
  const float fitted = fittedSize(labelFont(), "CLAIM (10)", 80.0f, width * 0.8f);
  EXPECT_NEAR(labelFont().lineWidth("CLAIM (10)", fitted), width * 0.8f, 0.5f);
  // A tenth of the width would need size 8, but the floor of half the asked size holds it at 40,
  // so such text may still be wider than its limit.
  EXPECT_FLOAT_EQ(fittedSize(labelFont(), "CLAIM (10)", 80.0f, width * 0.1f), 40.0f);
  // The limit is just what "short" needs at 80, so measuring the first line alone would leave the
  // size unchanged. The longer second line forces the shrink, and the expected value applies the
  // same floor of 40.
  EXPECT_FLOAT_EQ(
      fittedSize(labelFont(), "short\nA MUCH LONGER LINE", 80.0f, labelFont().lineWidth("short", 80.0f)),
      std::max(80.0f * labelFont().lineWidth("short", 80.0f) / labelFont().lineWidth("A MUCH LONGER LINE", 80.0f),
               40.0f))
      << "the widest line decides";
}

}  // namespace
