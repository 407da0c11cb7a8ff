// The label font: baked from the embedded file, measured and laid out the same
// way at every size, and never tripped by unusual text.

#include <gtest/gtest.h>

#include "platform/render/label_font.h"

namespace {

using namespace engine;

// A blank atlas would still have the right size, so the pixels with any ink are counted too.
// Descent is checked as a positive distance below the baseline, not as a negative offset.
TEST(FontAtlas, TheEmbeddedFontBakesIntoTheAtlas) {
  ASSERT_TRUE(labelFont().ok());
  ASSERT_EQ(labelFont().pixels().size(), static_cast<std::size_t>(FontAtlas::kSize * FontAtlas::kSize));
  int inked = 0;
  for (unsigned char p : labelFont().pixels()) inked += p > 0;
  EXPECT_GT(inked, 10000);
  EXPECT_GT(labelFont().ascent(64.0f), 0.0f);
  EXPECT_GT(labelFont().descent(64.0f), 0.0f);
}

TEST(FontAtlas, WidthsAddUpAndScaleWithTheSize) {
  const float one = labelFont().lineWidth("1", 48.0f);
  EXPECT_GT(one, 0.0f);
  EXPECT_FLOAT_EQ(labelFont().lineWidth("11", 48.0f), 2 * one);
  // Twice the glyphs at twice the size: 2 * 2 = 4 single widths.
  EXPECT_FLOAT_EQ(labelFont().lineWidth("11", 96.0f), 4 * one);
  EXPECT_GT(labelFont().lineWidth("W", 48.0f), labelFont().lineWidth("i", 48.0f));
  EXPECT_FLOAT_EQ(labelFont().lineWidth("", 48.0f), 0.0f);
}

// The space moves the pen without adding a quad, so B is the second entry. Here y grows upwards
// from the baseline at 50, and a capital at size 32 must rise more than 20 above it.
TEST(FontAtlas, ALineIsOneQuadPerVisibleGlyphLeftToRightFromTheBaseline) {
  std::vector<GlyphQuad> quads;
  labelFont().layoutLine("A B", 32.0f, {100.0f, 50.0f}, quads);
  ASSERT_EQ(quads.size(), 2u) << "a space has no quad";
  EXPECT_LT(quads[0].max.x, quads[1].min.x);
  EXPECT_GE(quads[0].min.x, 99.0f);
  EXPECT_NEAR(quads[0].min.y, 50.0f, 1.0f) << "capitals sit on the baseline";
  EXPECT_GT(quads[0].max.y, 70.0f);
  EXPECT_LT(quads[1].max.x, 100.0f + labelFont().lineWidth("A B", 32.0f) + 1.0f);
  for (const GlyphQuad& q : quads) {
    EXPECT_LT(q.uvMin.x, q.uvMax.x);
    EXPECT_GT(q.uvMin.y, q.uvMax.y) << "atlas rows run downwards, quads upwards";
  }
}

struct DecodeCase {
  const char* text;
  std::vector<int> codepoints;
};

// A broken sequence gives one '?' and must not swallow the valid byte after it, so "\xC3(" still
// yields the bracket. For a good pair, C3 A9 joins the bits 3 and 0x29 into 0xE9.
TEST(FontAtlas, Utf8DecodesAndBrokenBytesBecomeQuestionMarks) {
  const DecodeCase cases[] = {
      {"Az", {'A', 'z'}},         {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
      {"\xE2\x82\xAC", {0x20AC}}, {"\xC3", {'?'}},  // cut short at the end
      {"\xC3(", {'?', '('}},                        // a lead byte without its follower
      {"\xFF\x41", {'?', 'A'}},                     // not a lead byte at all
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string_view text(c.text);
    std::vector<int> got;
    // The loop has no step of its own: nextCodepoint moves at forward, and must do so on bad bytes
    // too or this would never end.
    for (std::size_t at = 0; at < text.size();) got.push_back(nextCodepoint(text, at));
    EXPECT_EQ(got, c.codepoints);
  }
  EXPECT_FLOAT_EQ(labelFont().lineWidth("\xE2\x82\xAC", 40.0f), labelFont().lineWidth("?", 40.0f))
      << "a character outside the atlas draws as '?'";
}

// An atlas built from no data must still accept calls, giving no quads and zero width instead of
// failing.
TEST(FontAtlas, AMissingFontLaysOutNothing) {
  const FontAtlas broken({});
  EXPECT_FALSE(broken.ok());
  std::vector<GlyphQuad> quads;
  broken.layoutLine("12", 30.0f, {0, 0}, quads);
  EXPECT_TRUE(quads.empty());
  EXPECT_FLOAT_EQ(broken.lineWidth("12", 30.0f), 0.0f);
}

}  // namespace
