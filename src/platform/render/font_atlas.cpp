/*
 * Bakes a range of glyphs into one bitmap at a single height, then measures and lays out text of
 * other heights by scaling the baked metrics. The constructor sets ok_ only once the bitmap, glyph
 * table and vertical metrics are all in place; until then lineWidth gives 0 and layoutLine adds
 * nothing. Both walk UTF-8 text through nextCodepoint and look each result up with glyph, so a
 * measured line and a drawn one agree.
 */
#include "platform/render/font_atlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {

constexpr int kReplacement = '?';

}  // namespace

FontAtlas::FontAtlas(std::span<const unsigned char> ttf) : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) return;
  std::vector<stbtt_bakedchar> baked(kCount);
  if (stbtt_BakeFontBitmap(ttf.data(), 0, kBakeHeight, pixels_.data(), kSize, kSize, kFirst, kCount, baked.data()) <= 0)
    return;  // some glyphs did not fit
  for (const stbtt_bakedchar& b : baked) glyphs_.push_back({b.x0, b.y0, b.x1, b.y1, b.xoff, b.yoff, b.xadvance});
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakeHeight);
  ascent_ = static_cast<float>(ascent) * scale;
  // The font gives descent as a negative number below the baseline; negated, it is a positive
  // distance.
  descent_ = static_cast<float>(-descent) * scale;
  ok_ = true;
}

// Needs a filled glyph table, so callers check ok_ first. The replacement must itself lie in the
// baked range, as it is indexed without a second check.
const FontAtlas::Glyph& FontAtlas::glyph(int codepoint) const {
  if (codepoint < kFirst || codepoint >= kFirst + kCount) codepoint = kReplacement;
  return glyphs_[static_cast<std::size_t>(codepoint - kFirst)];
}

float FontAtlas::lineWidth(std::string_view text, float pixelHeight) const {
  if (!ok_) return 0.0f;
  float width = 0.0f;
  for (std::size_t at = 0; at < text.size();) width += glyph(nextCodepoint(text, at)).xadvance;
  return width * pixelHeight / kBakeHeight;
}

float FontAtlas::ascent(float pixelHeight) const { return ascent_ * pixelHeight / kBakeHeight; }

float FontAtlas::descent(float pixelHeight) const { return descent_ * pixelHeight / kBakeHeight; }

void FontAtlas::layoutLine(std::string_view text, float pixelHeight, Vec2 baseline, std::vector<GlyphQuad>& out) const {
  if (!ok_) return;
  const float scale = pixelHeight / kBakeHeight;
  const float texel = 1.0f / static_cast<float>(kSize);
  float pen = baseline.x;
  for (std::size_t at = 0; at < text.size();) {
    const Glyph& g = glyph(nextCodepoint(text, at));
    // A glyph with no box, such as a space, adds no quad but still moves the pen.
    if (g.x1 > g.x0 && g.y1 > g.y0) {
      // Baked offsets grow downwards while the layout's y grows upwards: yoff -20 at scale 0.5
      // puts the top 10 above the baseline. The quad's lower corner therefore takes y1, the
      // bitmap's lower row.
      const Vec2 topLeft(pen + g.xoff * scale, baseline.y - g.yoff * scale);
      const Vec2 extent(static_cast<float>(g.x1 - g.x0) * scale, static_cast<float>(g.y1 - g.y0) * scale);
      out.push_back({{topLeft.x, topLeft.y - extent.y},
                     {topLeft.x + extent.x, topLeft.y},
                     {g.x0 * texel, g.y1 * texel},
                     {g.x1 * texel, g.y0 * texel}});
    }
    pen += g.xadvance * scale;
  }
}

// Needs at < text.size(), and moves it on by at least one byte, so the callers' loops end.
int nextCodepoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  // Keeps the lead byte's payload bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
  int codepoint = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) {
      // Skips only the lead byte, so the byte that broke the sequence is decoded afresh.
      ++at;
      return kReplacement;
    }
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(length);
  return codepoint;
}

}  // namespace engine
