/*
 * Draws a world's frame with OpenGL ES: gathers a draw list, lets the fingerprint decide whether
 * anything differs, then paints sky, opaque meshes, ground, translucent meshes, effects, labels,
 * widgets and the fade, in that order. `init` must succeed before `render` does anything, and
 * `rebuild` repeats it after a lost context. Static shapes live in their own buffers, while sky,
 * effects and text pass through one shared dynamic buffer in `drawVertices`. Depth, blend and
 * culling switches are global GL state that each pass leaves for the next, so moving a pass means
 * checking what it inherits.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "platform/render/embedded_font.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/shaders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

const Vec3 kLight = glm::normalize(Vec3(0.35f, 1.0f, -0.6f));  // above, a little right, behind the viewer
const Vec4 kGround{0.5f, 0.78f, 0.33f, 1.0f};   // fresh grass: the grey road, blue glass and red walls stand out
const Vec4 kSkyTop{0.22f, 0.52f, 0.95f, 1.0f};  // the sky deepens upwards from the pale horizon (Renderer::kSky)
constexpr float kGroundSize = 800.0f;
constexpr float kChecker = 4.0f;
constexpr float kGroundCell = 16.0f;   // fine enough that the haze, worked out at the cells' corners, bends smoothly
constexpr float kSliceLength = 16.0f;  // the longest slab a long mesh is drawn in, in world units, for the same reason
constexpr float kSpriteGlass = 0.55f;  // a sprite's own picture is a glass pane: its tint shows through
const Vec4 kTextShadow{0.0f, 0.0f, 0.0f, 0.3f};

// A vertex array over a new buffer of the vertices: positions at 0, normals at 1.
GLuint uploadVertices(const std::vector<MeshVertex>& vertices, GLuint& vbo) {
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  // The vertex array records the attribute layout and the buffer bound while the pointers are set,
  // so both must be bound before those calls. Drawing later needs only the vertex array.
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  return vao;
}

// Sets the uniform on whichever program is in use, so `program.use()` must come first; the
// argument only supplies the location.
void setMatrix(const GlProgram& program, const char* name, const Mat4& m) {
  glUniformMatrix4fv(program.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

void setVec4(const GlProgram& program, const char* name, Vec4 v) {
  glUniform4fv(program.uniform(name), 1, glm::value_ptr(v));
}

// These numbers go to the panel shader as `uFill`, so they must stay in step with it whatever the
// order of the enum.
int fillCode(FillMethod method) {
  switch (method) {
    case FillMethod::None:
      return 0;
    case FillMethod::Horizontal:
      return 1;
    case FillMethod::Vertical:
      return 2;
    case FillMethod::Radial360:
      return 3;
  }
  return 0;
}

// The currency and gift icons, the logo and the new gun are drawn as shapes: 1 a coin,
// 2 a gem, 3 a box, 4 a target, 5 a pistol, 6 rays of light; 0 a plain panel.
int iconShape(const Image& image) {
  if (image.sprite == "cash") return 1;
  if (image.sprite == "diamond") return 2;
  if (image.sprite == "gift" || image.sprite.starts_with("Gift Box")) return 3;
  if (image.sprite == "logo") return 4;
  if (image.sprite == "gun") return 5;
  if (image.sprite == "rays") return 6;
  return 0;
}

// Buttons are chunky, bars and icons round; full-screen panels keep square corners.
float cornerRadius(const UiDraw& widget) {
  const Vec2 size = widget.rect.size();
  const float shortest = std::min(size.x, size.y);
  // One unit of slack lets a panel that misses the full area by a rounding error still count as
  // full-screen.
  if (size.x >= widget.area.x - 1.0f && size.y >= widget.area.y - 1.0f) return 0.0f;
  if (widget.button) return shortest * 0.3f;
  // Needs a widget with an image. A sprite that is nearly square gets a round shape: 100 × 80
  // passes as 100 < 104 and gets radius 40, while 200 × 80 gets 20.
  if (!widget.image->sprite.empty())
    return std::max(size.x, size.y) < shortest * 1.3f ? shortest * 0.5f : shortest * 0.25f;
  // The cap keeps big panels from looking like pills: 100 × 40 gets radius 20, 300 × 200 gets 28.
  return std::min(shortest * 0.5f, 28.0f);
}

}  // namespace

Renderer::Renderer(const World& world) : world_(world), font_(embeddedFont()), list_(font_), text_(font_) {}

Renderer::~Renderer() {
  // A failed `init` returns before any buffer or texture is made, so there is nothing to release
  // here. The programs delete themselves. Otherwise the GL context must still be current.
  if (!ready_) return;
  auto release = [](MeshBuffer& m) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  };
  for (MeshBuffer& m : meshes_) release(m);
  // The slice levels of one axis share a vertex array and a buffer, so releasing the first level
  // releases them all.
  for (auto& mesh : sliced_)
    for (auto& axis : mesh) release(axis[0]);
  release(ground_);
  glDeleteBuffers(1, &dynamic_.vbo);
  glDeleteVertexArrays(1, &dynamic_.vao);
  glDeleteTextures(1, &atlas_);
}

// The font and the shaders, which can fail, come before the uploads, and `ready_` is set last:
// until then `render` returns at once.
std::string Renderer::init() {
  if (!font_.ok()) return "the embedded font cannot be read";
  if (std::string error = buildPrograms(); !error.empty()) return "a shader does not compile: " + error;
  uploadMeshes();
  createDynamicBuffer();
  uploadFontAtlas();
  ready_ = true;
  return "";
}

// The lost context took every buffer, texture and program with it: nothing is
// deleted, all is made again, and the next frame is drawn whatever it shows.
std::string Renderer::rebuild() {
  ready_ = false;
  // The new dynamic buffer has no storage yet; a capacity of 0 makes the next `drawVertices`
  // allocate it instead of writing into nothing.
  dynamicCapacity_ = 0;
  fingerprint_.forget();
  return init();
}

std::string Renderer::buildPrograms() {
  const std::pair<GlProgram*, std::pair<const char*, const char*>> programs[] = {
      {&meshProgram_, {shaders::kMeshVertex, shaders::kMeshFragment}},
      {&groundProgram_, {shaders::kMeshVertex, shaders::kGroundFragment}},
      {&panelProgram_, {shaders::kPanelVertex, shaders::kPanelFragment}},
      {&glyphProgram_, {shaders::kGlyphVertex, shaders::kGlyphFragment}},
      {&colorProgram_, {shaders::kColorVertex, shaders::kColorFragment}},
  };
  for (const auto& [program, sources] : programs)
    if (std::string error = program->build(sources.first, sources.second); !error.empty()) return error;
  return "";
}

// Buffers are indexed by the value of Mesh, which therefore has to run from 0 to kMeshKinds - 1
// without gaps.
void Renderer::uploadMeshes() {
  for (int m = 0; m < kMeshKinds; ++m) {
    const std::vector<MeshVertex> vertices = primitiveMesh(static_cast<Mesh>(m));
    MeshBuffer& buffer = meshes_[m];
    buffer.vao = uploadVertices(vertices, buffer.vbo);
    buffer.count = static_cast<GLsizei>(vertices.size());
    Vec3 low(1e30f), high(-1e30f);
    for (const MeshVertex& v : vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    // The size in local units, which `bufferFor` scales to find a drawn mesh's length in the
    // world: a cylinder has 1, 2, 1.
    extent_[m] = high - low;
    for (int axis = 0; axis < 3; ++axis) uploadSlices(vertices, axis, sliced_[m][axis]);
  }
  const std::vector<MeshVertex> ground = groundGrid(kGroundSize / 2.0f, kHaze.y, kGroundCell);
  ground_.vao = uploadVertices(ground, ground_.vbo);
  ground_.count = static_cast<GLsizei>(ground.size());
}

// Cuts the mesh into 2, 4, 8 and so on slabs and packs the results one after another in a single
// buffer; each level differs only in its `first` and `count`. A mesh flat across the axis comes
// back uncut, so its levels all hold the whole shape.
void Renderer::uploadSlices(const std::vector<MeshVertex>& vertices, int axis, MeshBuffer (&levels)[kSliceLevels]) {
  std::vector<MeshVertex> all;
  for (int level = 0; level < kSliceLevels; ++level) {
    const std::vector<MeshVertex> cut = slicedMesh(vertices, axis, 2 << level);
    levels[level].first = static_cast<GLint>(all.size());
    levels[level].count = static_cast<GLsizei>(cut.size());
    all.insert(all.end(), cut.begin(), cut.end());
  }
  GLuint vbo = 0;
  const GLuint vao = uploadVertices(all, vbo);
  for (MeshBuffer& level : levels) {
    level.vao = vao;
    level.vbo = vbo;
  }
}

// The haze is worked out per vertex: a mesh longer than kSliceLength in the world
// is drawn cut across its longest side into slabs no longer than that.
const Renderer::MeshBuffer& Renderer::bufferFor(const MeshDraw& draw) const {
  const int mesh = static_cast<int>(draw.mesh);
  int axis = 0;
  float length = 0.0f;
  // A column of the model matrix is as long as the scale along that local axis, so this measures
  // world size whatever the rotation. On a tie the earlier axis wins.
  for (int a = 0; a < 3; ++a)
    if (const float l = glm::length(Vec3(draw.model[a])) * extent_[mesh][a]; l > length) {
      length = l;
      axis = a;
    }
  if (length <= kSliceLength) return meshes_[mesh];
  // Picks the coarsest cut whose slabs are short enough. A cube stretched to length 100 passes
  // over 2 slabs (reach 32) and 4 (reach 64) and takes 8 of 12.5 each, if there are that many
  // levels. A mesh beyond the reach of the last level uses that level, with longer slabs.
  int level = 0;
  while (level + 1 < kSliceLevels && length > kSliceLength * static_cast<float>(2 << level)) ++level;
  return sliced_[mesh][axis][level];
}

// Only the layout is fixed here: position, atlas coordinates, colour. Storage comes with the first
// `drawVertices`.
void Renderer::createDynamicBuffer() {
  glGenVertexArrays(1, &dynamic_.vao);
  glGenBuffers(1, &dynamic_.vbo);
  glBindVertexArray(dynamic_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, dynamic_.vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                        reinterpret_cast<const void*>(offsetof(ColorVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                        reinterpret_cast<const void*>(offsetof(ColorVertex, color)));
  glBindVertexArray(0);
}

void Renderer::uploadFontAtlas() {
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // The atlas rows are bytes with no padding between them; GL's default assumes rows aligned to
  // four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               font_.pixels().data());
  // Must follow the upload, since the smaller levels are computed from it. The minifying filter
  // below reads them, and without them the texture would be incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Renderer::setViewport(int width, int height) {
  // A minimised window can report 0; at least 1 keeps the sizes usable for the letterbox and the
  // pixel buffer.
  windowWidth_ = std::max(width, 1);
  windowHeight_ = std::max(height, 1);
  frame_ = letterbox(windowWidth_, windowHeight_);
  width_ = frame_.width;
  height_ = frame_.height;
}

void Renderer::render() {
  if (!ready_) return;
  list_.gather(world_, width_, height_);
  // Asked before the frame can be skipped, so a new scene starts its fade at once and the changing
  // veil itself keeps frames from being skipped.
  const float veil = layers.ui ? fadeVeil() : 0.0f;
  // One bit for each layer, so switching a layer redraws a still screen: ground and ui without
  // labels give 5.
  const unsigned layerBits = (layers.ground ? 1u : 0u) | (layers.labels ? 2u : 0u) | (layers.ui ? 4u : 0u);
  const bool changed = fingerprint_.changed(list_, {windowWidth_, windowHeight_, veil, world_.clock().time, layerBits});
  // `changed` is called even when skipping is off, so the stored fingerprint is up to date when
  // skipping is switched on.
  drewFrame_ = changed || !skipsStillFrames;
  if (!drewFrame_) return;
  // The whole window is cleared to the bar colour first, then the picture's rectangle to the sky
  // colour.
  glViewport(0, 0, windowWidth_, windowHeight_);
  glClearColor(kBars.r, kBars.g, kBars.b, kBars.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(frame_.x, frame_.y, width_, height_);
  // glClear ignores the viewport; without the scissor the second clear would paint over the bars.
  glEnable(GL_SCISSOR_TEST);
  glScissor(frame_.x, frame_.y, width_, height_);
  glClearColor(kSky.r, kSky.g, kSky.b, kSky.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  // Set once for the frame; later passes only switch blending on and off.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawWorld();
  if (!layers.ui) return;
  drawUi();
  drawFade(veil);
}

// Each scene comes in from dark over kFadeSeconds of real time: how dark it still is.
float Renderer::fadeVeil() {
  // Real time, so the fade goes on while game time stands still. A quarter of the way through
  // kFadeSeconds the veil is 0.75; past the end it stays at 0.
  const double now = world_.clock().realTime;
  if (world_.activeScene() != fadeScene_) {
    fadeScene_ = world_.activeScene();
    fadeStart_ = now;
  }
  return std::max(1.0f - static_cast<float>(now - fadeStart_) / kFadeSeconds, 0.0f);
}

void Renderer::drawFade(float veil) {
  if (veil <= 0.0f) return;
  const Vec2 window(static_cast<float>(width_), static_cast<float>(height_));
  // Set again here because the veil has to cover the whole picture, whatever depth or blend state
  // came before.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  drawPanel({Vec2(0.0f), window}, Vec4(0.04f, 0.05f, 0.1f, veil), 0.0f,
            glm::ortho(0.0f, window.x, 0.0f, window.y, -1.0f, 1.0f), 0, 1.0f, false, 0);
}

void Renderer::drawWorld() {
  const Mat4 viewProjection = list_.view().projection * list_.view().view;
  // With the depth test off nothing is written to the depth buffer either, so the sky lies behind
  // all that follows, though it is drawn at z = 0.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  drawSky(viewProjection);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Opaque meshes first with their back faces culled, then the ground, shaded
  // only where nothing stands on it.
  glEnable(GL_CULL_FACE);
  drawMeshes(list_.opaque(), viewProjection, true);
  if (layers.ground) drawGround(viewProjection);
  // From here on both sides of a face are drawn: translucent shapes show their far side, and quads
  // can face either way.
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glEnable(GL_BLEND);
  // Translucent things are still hidden by solid ones but leave no depth of their own, so one does
  // not cut out another drawn after it.
  glDepthMask(GL_FALSE);
  drawMeshes(list_.translucent(), viewProjection, false);
  drawEffects(viewProjection);
  // Labels show even behind solid meshes.
  glDisable(GL_DEPTH_TEST);
  if (layers.labels) drawLabels(viewProjection);
  // The depth clear of the next frame obeys this mask; left off, old depths would stay and hide
  // new meshes.
  glDepthMask(GL_TRUE);
}

// Leaves the program in use, which the callers rely on when they set their own uniforms straight
// afterwards.
void Renderer::useWorldProgram(const GlProgram& program, const Mat4& viewProjection) {
  program.use();
  setMatrix(program, "uViewProjection", viewProjection);
  glUniform3fv(program.uniform("uEye"), 1, glm::value_ptr(list_.view().eye));
  setVec4(program, "uFog", kSky);
  // A view from straight above (orthographic) shows everything at one distance: no haze.
  const bool orthographic = list_.view().projection[3][3] != 0.0f;
  const Vec2 haze = orthographic ? Vec2(1e9f, 2e9f) : kHaze;
  glUniform2fv(program.uniform("uHaze"), 1, glm::value_ptr(haze));
}

// With culling, a mirrored view (the world's +z goes into the screen) or model
// (negative scale) turns the faces' winding, and a flat quad has no back to hide.
void Renderer::drawMeshes(const std::vector<MeshDraw>& draws, const Mat4& viewProjection, bool culled) {
  useWorldProgram(meshProgram_, viewProjection);
  glUniform3fv(meshProgram_.uniform("uLight"), 1, glm::value_ptr(kLight));
  const GLint model = meshProgram_.uniform("uModel"), color = meshProgram_.uniform("uColor"),
              lit = meshProgram_.uniform("uLit");
  // A negative determinant means the matrix mirrors space, which turns counter-clockwise triangles
  // clockwise on screen.
  const bool viewMirrors = glm::determinant(glm::mat3(list_.view().view)) < 0.0f;
  // Both mirror GL's current state so that it is touched only on a change. `culling` starts from
  // what the caller has already set: a call with `culled` true expects GL_CULL_FACE to be enabled.
  bool culling = culled, mirrored = viewMirrors;
  if (culled) glFrontFace(viewMirrors ? GL_CW : GL_CCW);
  for (const MeshDraw& draw : draws) {
    const MeshBuffer& buffer = bufferFor(draw);
    if (culled) {
      if (const bool cull = draw.mesh != Mesh::Quad; cull != culling) {
        culling = cull;
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
      }
      // Two mirrorings cancel out: a mirrored model in a mirrored view is counter-clockwise again,
      // while just one of them makes it clockwise.
      if (const bool flipped = (glm::determinant(glm::mat3(draw.model)) < 0.0f) != viewMirrors; flipped != mirrored) {
        mirrored = flipped;
        glFrontFace(flipped ? GL_CW : GL_CCW);
      }
    }
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(draw.model));
    // An unlit mesh is drawn as glass: an alpha of 0.8 becomes 0.44.
    const Vec4 tint = draw.lit ? draw.color : Vec4(Vec3(draw.color), draw.color.a * kSpriteGlass);
    glUniform4fv(color, 1, glm::value_ptr(tint));
    glUniform1f(lit, draw.lit ? 1.0f : 0.0f);
    glBindVertexArray(buffer.vao);
    glDrawArrays(GL_TRIANGLES, buffer.first, buffer.count);
  }
  if (culled) {  // as the ground wants it
    glEnable(GL_CULL_FACE);
    glFrontFace(viewMirrors ? GL_CW : GL_CCW);
  }
}

// The sky from the top of the screen down to the horizon of the view, deep to pale; below it, pale.
void Renderer::drawSky(const Mat4& viewProjection) {
  const View& view = list_.view();
  Vec3 level = view.forward();
  // Only the heading counts: looking up or down must move the horizon on screen, not the point it
  // is measured at.
  level.y = 0.0f;
  // The bottom of the screen. It stays there when the view points straight up or down and has no
  // heading, so the gradient then fills the whole screen.
  float horizon = -1.0f;
  if (glm::length(level) > 1e-4f) {
    // Projects a point 1000 units ahead at eye height; its screen height is the horizon. Clamping
    // leaves one band without height when the horizon is off screen: above the top all is pale,
    // below the bottom all is gradient.
    const Vec4 far = viewProjection * Vec4(view.eye + glm::normalize(level) * 1000.0f, 1.0f);
    if (far.w > 0.0f) horizon = std::clamp(far.y / far.w, -1.0f, 1.0f);
  }
  sky_.clear();
  auto band = [&](float top, float bottom, Vec4 upper, Vec4 lower) {
    for (const auto& [x, y, c] : {std::tuple{-1.0f, bottom, lower},
                                  {1.0f, bottom, lower},
                                  {1.0f, top, upper},
                                  {-1.0f, bottom, lower},
                                  {1.0f, top, upper},
                                  {-1.0f, top, upper}})
      sky_.push_back({Vec3(x, y, 0.0f), Vec2(0.0f), c});
  };
  band(1.0f, horizon, kSkyTop, kSky);
  band(horizon, -1.0f, kSky, kSky);
  // The corners are already in clip space, from -1 to 1, hence the identity matrix.
  drawVertices(sky_, colorProgram_, Mat4(1.0f));
}

// A wide flat grid just below y = 0 that follows the viewer, so it never ends.
void Renderer::drawGround(const Mat4& viewProjection) {
  const Vec3 eye = list_.view().eye;
  useWorldProgram(groundProgram_, viewProjection);
  // The small drop keeps the ground from flickering through surfaces that lie exactly at y = 0.
  setMatrix(groundProgram_, "uModel", glm::translate(Mat4(1.0f), Vec3(eye.x, -0.02f, eye.z)));
  setVec4(groundProgram_, "uColor", kGround);
  glUniform1f(groundProgram_.uniform("uChecker"), kChecker);
  glBindVertexArray(ground_.vao);
  glDrawArrays(GL_TRIANGLES, 0, ground_.count);
}

void Renderer::drawEffects(const Mat4& viewProjection) {
  effects_.clear();
  // Trails age by the same clock that `render` feeds to the fingerprint; another clock here could
  // let a fading trail freeze on a skipped frame.
  effects_.addTrails(list_.trails(), list_.view(), world_.clock().time);
  effects_.addBursts(list_.bursts(), list_.view());
  drawVertices(effects_.vertices(), colorProgram_, viewProjection);
}

// Labels read on anything: an outline first, then the glyphs, nearest last.
void Renderer::drawLabels(const Mat4& viewProjection) {
  // Holds pointers into the draw list, good only until the next `gather`, so it is filled anew for
  // each drawing.
  labels_.clear();
  for (const LabelDraw& label : list_.labels())
    if (label.fade > 0.0f) labels_.emplace_back(label.depth, &label);
  // Far labels go first because there is no depth test to sort them out. The tie-break by address
  // gives equal depths a fixed order, which std::sort alone does not promise, so they do not swap
  // between frames.
  std::sort(labels_.begin(), labels_.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;  // far first; ties in list order
  });

  text_.clear();
  // A rectangle without size: the text is aligned about a single point, and `place` then carries
  // it into the world.
  const Rect point{Vec2(0.0f), Vec2(0.0f)};
  for (const auto& [depth, label] : labels_) {
    const WorldText& text = *label->text;
    const Mat4& place = label->place;
    TextStyle style{1.0f, text.horizontalAlign, VerticalAlign::Middle, text.outline};
    style.color.a *= label->fade;
    // Eight copies, an eighth of a turn apart, make the outline; k = 2 shifts straight up. The
    // offset applies before `place`, so it scales and turns with the label. An invisible outline
    // saves the eight copies.
    if (text.outline.a > 0.0f)
      for (int k = 0; k < 8; ++k) {
        const float angle = 0.785398f * static_cast<float>(k);
        const Vec3 offset(std::cos(angle) * DrawList::kLabelOutline, std::sin(angle) * DrawList::kLabelOutline, 0.0f);
        text_.add(text.text, point, style, place * glm::translate(Mat4(1.0f), offset));
      }
    style.color = Vec4(Vec3(text.color), text.color.a * label->fade);
    text_.add(text.text, point, style, place);
  }
  // One draw call for all labels: the order of the vertices alone puts glyphs over their outline
  // and near labels over far ones.
  drawVertices(text_.vertices(), glyphProgram_, viewProjection);
}

void Renderer::drawUi() {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // List order is paint order, since the depth test is off: a later widget covers an earlier one.
  // Each has its own projection because `area` and `turn` can differ.
  for (const UiDraw& widget : list_.ui().widgets())
    drawWidget(widget, glm::ortho(0.0f, widget.area.x, 0.0f, widget.area.y, -1.0f, 1.0f) * widget.turn);
}

void Renderer::drawWidget(const UiDraw& widget, const Mat4& projection) {
  const Rect& rect = widget.rect;
  // A fully transparent image is skipped, but the widget's text below is still drawn.
  if (widget.image && widget.imageColor.a > 0.0f) {
    const Image& image = *widget.image;
    const float radius = cornerRadius(widget);
    const int fill = fillCode(image.fillMethod);
    // The lip is the same panel at 70% brightness, shifted down and drawn first so that its lower
    // edge shows. It takes no fill or icon, and a pressed button loses it and looks pushed in.
    if (widget.button && !widget.pressed) {
      const Vec4 lip(Vec3(widget.imageColor) * 0.7f, widget.imageColor.a);
      const Vec2 down(0.0f, UiDrawList::kButtonLip);
      drawPanel({rect.min - down, rect.max - down}, lip, radius, projection, 0, 1.0f, false, 0);
    }
    drawPanel(rect, widget.imageColor, radius, projection, fill, image.fillAmount(), image.fillFromEnd,
              iconShape(image));
  }
  if (const Text* text = widget.text) {
    // The text batch is shared with the labels and the other widgets; what they left must go
    // first.
    text_.clear();
    TextStyle style{fittedSize(font_, text->text, text->fontSize * widget.zoom, rect.size().x), text->horizontalAlign,
                    text->verticalAlign, kTextShadow};
    // The shadow fades with its text: at half alpha, 0.3 becomes 0.15.
    style.color.a *= widget.textColor.a;
    // The shadow falls right and down by a twentieth of the text size, 2 units at size 40, and is
    // added before the text so that it lies beneath.
    const float drop = style.size * 0.05f;
    text_.add(text->text, rect, style, glm::translate(Mat4(1.0f), Vec3(drop, -drop, 0.0f)));
    style.color = widget.textColor;
    text_.add(text->text, rect, style, Mat4(1.0f));
    drawVertices(text_.vertices(), glyphProgram_, projection);
  }
}

void Renderer::drawPanel(const Rect& rect, Vec4 color, float radius, const Mat4& projection, int fill, float amount,
                         bool fromEnd, int shape) {
  const Vec2 size = rect.size();
  // A rectangle without area, or turned inside out, draws nothing.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // The quad mesh is 1 × 1 around its centre, so scaling by the size and then moving to the centre
  // covers the rectangle exactly.
  const Mat4 transform =
      projection * glm::translate(Mat4(1.0f), Vec3(rect.center(), 0.0f)) * glm::scale(Mat4(1.0f), Vec3(size, 1.0f));
  panelProgram_.use();
  setMatrix(panelProgram_, "uTransform", transform);
  setVec4(panelProgram_, "uColor", color);
  glUniform2f(panelProgram_.uniform("uSize"), size.x, size.y);
  // Half the shorter side is the most a corner can take: a radius of 28 on a 100 × 40 panel
  // becomes 20.
  glUniform1f(panelProgram_.uniform("uRadius"), std::min(radius, std::min(size.x, size.y) * 0.5f));
  glUniform1i(panelProgram_.uniform("uFill"), fill);
  glUniform1f(panelProgram_.uniform("uAmount"), amount);
  glUniform1i(panelProgram_.uniform("uFromEnd"), fromEnd ? 1 : 0);
  glUniform1i(panelProgram_.uniform("uShape"), shape);
  // The quad faces -z, so panels rely on culling being off, as `drawWorld` leaves it.
  const MeshBuffer& quad = meshes_[static_cast<int>(Mesh::Quad)];
  glBindVertexArray(quad.vao);
  glDrawArrays(GL_TRIANGLES, 0, quad.count);
}

void Renderer::drawVertices(const std::vector<ColorVertex>& vertices, const GlProgram& program, const Mat4& transform) {
  if (vertices.empty()) return;
  const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex));
  glBindVertexArray(dynamic_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, dynamic_.vbo);
  // Grows at least twofold, so a slowly growing text does not reallocate each time: with 1000
  // bytes held, 1200 needed gives 2000 and 5000 needed gives 5000. It does not shrink.
  if (bytes > dynamicCapacity_) {
    dynamicCapacity_ = std::max(bytes, dynamicCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, dynamicCapacity_, nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
  program.use();
  setMatrix(program, "uTransform", transform);
  // Told apart by address: of the programs drawn through here only the glyph program samples the
  // atlas.
  if (&program == &glyphProgram_) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glUniform1i(program.uniform("uAtlas"), 0);
  }
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

RgbaImage Renderer::readPixels() const {
  RgbaImage image{windowWidth_, windowHeight_,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(windowWidth_) * windowHeight_ * 4)};
  // Rows are to arrive without padding, as RgbaImage lays them out.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, windowWidth_, windowHeight_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // Blending also changes the alpha stored in the framebuffer, which would leave see-through
  // patches in the picture.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the window is opaque
  flipRows(image);
  return image;
}

}  // namespace engine
