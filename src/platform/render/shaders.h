#pragma once
// The renderer's GLSL ES 3.00 shaders.
//
//   mesh   flat-shaded primitives: one light from above and behind the viewer
//   ground the checkered grass, unlit (with the mesh vertex shader)
//   panel  rectangles of the UI and sprites: rounded corners and fills
//   glyph  text from the font atlas, colour per vertex
//   color  trails and particles, colour per vertex

namespace engine::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kGroundFragment;
extern const char* const kPanelVertex;
extern const char* const kPanelFragment;
extern const char* const kGlyphVertex;
extern const char* const kGlyphFragment;
extern const char* const kColorVertex;
extern const char* const kColorFragment;

}  // namespace engine::shaders
