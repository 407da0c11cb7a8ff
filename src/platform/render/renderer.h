#pragma once
// The GL renderer: draws the World's frame into the current OpenGL ES 3.0
// context as the last step of World::step (it is a System).
//
// What a frame draws, in order: the sky (a gradient to the horizon) and a checkered
// ground plane; opaque meshes; translucent meshes and sprites, farthest first;
// trails and particle bursts; world labels facing the viewer; then the UI
// canvases over everything, and for kFadeSeconds after a scene loads, a veil
// that clears from dark. See DrawList and UiDrawList for what is drawn and from where.
//
// Rules
//  - init() needs a current context; until it succeeds render() draws nothing.
//  - Every buffer is kept between frames: a steady frame allocates nothing.
//  - With skipsStillFrames, a frame that would draw exactly what the last drawn
//    one did is not drawn (FrameFingerprint): drewFrame() says whether there is a
//    new picture to show.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/letterbox.h"
#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/effects_mesh.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frame_fingerprint.h"
#include "platform/render/gl_program.h"
#include "platform/render/png_file.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

class Renderer : public System {
 public:
  static constexpr Vec4 kSky{0.78f, 0.9f, 1.0f, 1.0f};    // the horizon, where far things fade to
  static constexpr float kFadeSeconds = 0.25f;            // a new scene's fade in from dark
  static constexpr Vec4 kBars{0.06f, 0.07f, 0.1f, 1.0f};  // beside the portrait frame of a wide window
  static constexpr Vec2 kHaze{35.0f, 130.0f};             // distances where the haze begins and is whole

  // What a frame draws besides the sky and the meshes; all of it unless a measurement
  // of the meshes' own cost switches some off.
  struct Layers {
    bool ground = true;
    bool labels = true;  // world labels
    bool ui = true;      // the canvases and the scene's fade-in
  };
  Layers layers;
  // true: a frame that would draw what the last drawn one did is not drawn (a window
  // that shows its frames); false draws every frame, for a picture read back after it.
  bool skipsStillFrames = false;

  explicit Renderer(const World& world);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  std::string init();                       // shaders, meshes, font atlas; "" or the reason it failed
  std::string rebuild();                    // the context was lost and restored: every GL object made anew
  void setViewport(int width, int height);  // framebuffer pixels of the next frames; the game draws in its letterbox
  void render() override;                   // draws the world's current frame
  RgbaImage readPixels() const;             // the framebuffer, top row first
  const DrawList& drawList() const { return list_; }  // what the last frame drew of the world
  bool drewFrame() const { return drewFrame_; }       // the last render() drew a new picture
  void forgetShownFrame() { fingerprint_.forget(); }  // the window lost its picture: draw the next frame

 private:
  struct MeshBuffer {
    GLuint vao = 0, vbo = 0;
    GLint first = 0;
    GLsizei count = 0;
  };
  static constexpr int kSliceLevels = 7;  // a long mesh comes cut into 2, 4, ... 128 slabs

  std::string buildPrograms();  // compiles every shader program; the first error, or ""
  void uploadMeshes();          // one vertex buffer per primitive mesh, its sliced forms and the ground
  void createDynamicBuffer();   // the buffer text, trails and particles are streamed into
  void uploadFontAtlas();       // the embedded font as a mipmapped texture
  void uploadSlices(const std::vector<MeshVertex>& vertices, int axis, MeshBuffer (&levels)[kSliceLevels]);
  const MeshBuffer& bufferFor(const MeshDraw& draw) const;  // the mesh, cut along its length when it is long

  void drawWorld();
  void useWorldProgram(const GlProgram& program, const Mat4& viewProjection);  // the view, the eye and the haze
  void drawMeshes(const std::vector<MeshDraw>& draws, const Mat4& viewProjection, bool culled);
  void drawSky(const Mat4& viewProjection);
  void drawGround(const Mat4& viewProjection);
  void drawEffects(const Mat4& viewProjection);
  void drawLabels(const Mat4& viewProjection);
  void drawUi();
  float fadeVeil();  // how dark the scene's fade-in still is, 0 once it is gone
  void drawFade(float veil);
  void drawWidget(const UiDraw& widget, const Mat4& projection);
  void drawPanel(const Rect& rect, Vec4 color, float radius, const Mat4& projection, int fill, float amount,
                 bool fromEnd, int shape);  // shape: 0 a rounded panel, else an icon (see iconShape)
  void drawVertices(const std::vector<ColorVertex>& vertices, const GlProgram& program, const Mat4& transform);

  const World& world_;
  bool ready_ = false;
  int width_ = 540, height_ = 960;              // the portrait frame drawn in
  int windowWidth_ = 540, windowHeight_ = 960;  // the whole framebuffer
  Letterbox frame_;
  FontAtlas font_;
  GlProgram meshProgram_, groundProgram_, panelProgram_, glyphProgram_, colorProgram_;
  MeshBuffer meshes_[kMeshKinds];
  MeshBuffer sliced_[kMeshKinds][3][kSliceLevels];  // cut across x, y or z; the levels of an axis share one buffer
  Vec3 extent_[kMeshKinds]{};                       // each mesh's size along its axes
  MeshBuffer ground_;
  MeshBuffer dynamic_;  // text, trails and particles, refilled per draw
  GLsizeiptr dynamicCapacity_ = 0;
  GLuint atlas_ = 0;
  DrawList list_;
  FrameFingerprint fingerprint_;
  bool drewFrame_ = false;
  int fadeScene_ = -1;  // the scene the fade last started for
  double fadeStart_ = 0.0;
  EffectsMesh effects_;
  TextMesh text_;
  std::vector<ColorVertex> sky_;
  std::vector<std::pair<float, const LabelDraw*>> labels_;  // farthest first
};

}  // namespace engine
