#pragma once
// A glyph atlas baked from a TrueType font once at start-up: one alpha texture
// holding the printable Latin-1 characters, and the layout of a line of text
// as quads in pixels at any size.
//
// Rules
//  - Text is UTF-8. A character outside the atlas draws as '?'; a broken byte
//    sequence counts as one '?' per byte.
//  - Quads are laid out from a baseline start point, x to the right, y up.
//  - A font that cannot be read leaves the atlas empty: ok() is false and text
//    lays out to nothing.

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct GlyphQuad {
  Vec2 min;    // bottom-left corner, pixels
  Vec2 max;    // top-right corner, pixels
  Vec2 uvMin;  // atlas coordinates of the bottom-left corner
  Vec2 uvMax;  // atlas coordinates of the top-right corner
};

class FontAtlas {
 public:
  static constexpr int kSize = 1024;           // the atlas is kSize × kSize texels
  static constexpr float kBakeHeight = 64.0f;  // pixels of a line when baked

  explicit FontAtlas(std::span<const unsigned char> ttf);

  bool ok() const { return ok_; }
  const std::vector<unsigned char>& pixels() const { return pixels_; }  // kSize × kSize, row 0 first

  float lineWidth(std::string_view text, float pixelHeight) const;  // advance of one line
  float ascent(float pixelHeight) const;                            // baseline to the top of tall letters
  float descent(float pixelHeight) const;                           // baseline to the bottom of descenders (positive)
  // Appends one quad per visible glyph of a line that starts at `baseline`.
  void layoutLine(std::string_view text, float pixelHeight, Vec2 baseline, std::vector<GlyphQuad>& out) const;

 private:
  struct Glyph {
    unsigned short x0, y0, x1, y1;
    float xoff, yoff, xadvance;
  };
  static constexpr int kFirst = 32;
  static constexpr int kCount = 224;  // 32..255

  const Glyph& glyph(int codepoint) const;

  std::vector<unsigned char> pixels_;
  std::vector<Glyph> glyphs_;
  float ascent_ = 0.0f;   // at kBakeHeight
  float descent_ = 0.0f;  // at kBakeHeight, positive
  bool ok_ = false;
};

int nextCodepoint(std::string_view text, std::size_t& at);  // decodes UTF-8, moves `at` past it

}  // namespace engine
