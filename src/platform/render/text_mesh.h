#pragma once
// Text as triangles: lines of a label laid out in a box by its alignment, two
// triangles a glyph, ready for the glyph shader.
//
// Rules
//  - Lines break at '\n'; each line is aligned on its own.
//  - Layout is in the box's units (reference pixels for the UI, a line height
//    of 1 for world labels); `transform` then places the vertices.
//  - An empty box (a point) is aligned around: centred text centres on it.

#include <string_view>
#include <vector>

#include "platform/render/color_vertex.h"
#include "platform/render/font_atlas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_style.h"

namespace engine {

struct TextStyle {
  float size = 1.0f;  // height of a line
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  Vec4 color{1.0f};
};

// Collects the triangles of several labels; keeps its storage between frames.
class TextMesh {
 public:
  explicit TextMesh(const FontAtlas& font) : font_(font) {}

  void clear() { vertices_.clear(); }
  // Adds the glyph triangles of `text` laid out in `box`, placed by `transform`.
  void add(std::string_view text, const Rect& box, const TextStyle& style, const Mat4& transform);
  const std::vector<ColorVertex>& vertices() const { return vertices_; }

 private:
  const FontAtlas& font_;
  std::vector<GlyphQuad> glyphs_;  // of one line
  std::vector<ColorVertex> vertices_;
};

// The box the glyphs of `text` cover when add() lays them out around a point by
// `style`; an empty box at the point when nothing shows. `glyphs` is scratch storage.
Rect glyphBounds(const FontAtlas& font, std::string_view text, const TextStyle& style, std::vector<GlyphQuad>& glyphs);

// The largest size up to `size` at which every line fits `width` (never below half of `size`).
float fittedSize(const FontAtlas& font, std::string_view text, float size, float width);

}  // namespace engine
