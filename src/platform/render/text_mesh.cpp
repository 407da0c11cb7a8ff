/*
 * Lays out text of one or more lines against a box and turns it into coloured triangles.
 * TextMesh::add finds the first baseline, then steps down one style.size per line and appends each
 * glyph's corners to vertices_, which it does not clear. glyphBounds runs the same layout around a
 * single point to measure it, so a change to the layout in one belongs in the other too.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>

namespace engine {

namespace {

// Calls each at least once: an empty text is one empty line, and a closing newline adds another.
// lineCount must agree, or the block is placed wrongly.
template <class Each>
void forEachLine(std::string_view text, Each&& each) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    each(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

std::size_t lineCount(std::string_view text) {
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

float lineStart(const Rect& box, float width, HorizontalAlign align) {
  switch (align) {
    case HorizontalAlign::Left:
      return box.min.x;
    case HorizontalAlign::Right:
      return box.max.x - width;
    case HorizontalAlign::Center:
      break;
  }
  return box.center().x - width * 0.5f;
}

// The baseline of the first line.
float firstBaseline(const FontAtlas& font, const Rect& box, const TextStyle& style, std::size_t lines) {
  const float ascent = font.ascent(style.size), descent = font.descent(style.size);
  // Only the gaps between lines count as full sizes. Three lines of size 20 with ascent 15 and
  // descent 5 make 60, so centred text has its first baseline 15 above the centre.
  const float block = style.size * static_cast<float>(lines - 1) + ascent + descent;
  switch (style.vertical) {
    case VerticalAlign::Top:
      return box.max.y - ascent;
    case VerticalAlign::Bottom:
      return box.min.y + block - ascent;
    case VerticalAlign::Middle:
      break;
  }
  return box.center().y + block * 0.5f - ascent;
}

// Two triangles without an index buffer, hence six vertices with two corners repeated.
void appendQuad(const GlyphQuad& g, const Mat4& transform, Vec4 color, std::vector<ColorVertex>& out) {
  const auto corner = [&](float x, float y, float u, float v) {
    out.push_back({Vec3(transform * Vec4(x, y, 0.0f, 1.0f)), {u, v}, color});
  };
  corner(g.min.x, g.min.y, g.uvMin.x, g.uvMin.y);
  corner(g.max.x, g.min.y, g.uvMax.x, g.uvMin.y);
  corner(g.max.x, g.max.y, g.uvMax.x, g.uvMax.y);
  corner(g.min.x, g.min.y, g.uvMin.x, g.uvMin.y);
  corner(g.max.x, g.max.y, g.uvMax.x, g.uvMax.y);
  corner(g.min.x, g.max.y, g.uvMin.x, g.uvMax.y);
}

}  // namespace

void TextMesh::add(std::string_view text, const Rect& box, const TextStyle& style, const Mat4& transform) {
  if (!font_.ok() || text.empty()) return;
  float baseline = firstBaseline(font_, box, style, lineCount(text));
  forEachLine(text, [&](std::string_view line) {
    // layoutLine appends, so without this the earlier lines would be drawn again.
    glyphs_.clear();
    const float start = lineStart(box, font_.lineWidth(line, style.size), style.horizontal);
    font_.layoutLine(line, style.size, {start, baseline}, glyphs_);
    for (const GlyphQuad& g : glyphs_) appendQuad(g, transform, style.color, vertices_);
    baseline -= style.size;
  });
}

Rect glyphBounds(const FontAtlas& font, std::string_view text, const TextStyle& style, std::vector<GlyphQuad>& glyphs) {
  const Rect point{Vec2(0.0f), Vec2(0.0f)};
  glyphs.clear();
  if (!font.ok() || text.empty()) return point;
  float baseline = firstBaseline(font, point, style, lineCount(text));
  forEachLine(text, [&](std::string_view line) {
    font.layoutLine(line, style.size, {lineStart(point, font.lineWidth(line, style.size), style.horizontal), baseline},
                    glyphs);
    baseline -= style.size;
  });
  // front() below needs at least one quad.
  if (glyphs.empty()) return point;
  Rect box{glyphs.front().min, glyphs.front().max};
  for (const GlyphQuad& g : glyphs) box = {glm::min(box.min, g.min), glm::max(box.max, g.max)};
  return box;
}

float fittedSize(const FontAtlas& font, std::string_view text, float size, float width) {
  float widest = 0.0f;
  forEachLine(text, [&](std::string_view line) { widest = std::max(widest, font.lineWidth(line, size)); });
  if (widest <= width || widest <= 0.0f) return size;
  // Width is taken to grow in step with size. The floor of half the size wins for long text: 40
  // with a widest line of 300 in 100 gives 20, not 13.3, and still overflows.
  return std::max(size * width / widest, size * 0.5f);
}

}  // namespace engine
