#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace engine {

namespace {

constexpr float kOpaque = 0.99f;
constexpr float kNearFade = 1.0f;  // world units from the eye over which a mesh fades out
constexpr float kNearGone = 0.3f;  // nearer than this (about the near plane) it is not drawn

// The half size of a primitive mesh in its own space: cylinders and capsules are two units tall.
Vec3 halfExtent(Mesh mesh) {
  return mesh == Mesh::Cylinder || mesh == Mesh::Capsule ? Vec3(0.5f, 1.0f, 0.5f) : Vec3(0.5f);
}

// How far the eye is from the nearest point of a mesh's box, in world units.
float distanceToEye(const MeshDraw& draw, Vec3 eye) {
  const Vec3 half = halfExtent(draw.mesh);
  const Vec3 centre(draw.model[3]);
  const float reach =
      glm::length(Vec3(glm::length(Vec3(draw.model[0])) * half.x, glm::length(Vec3(draw.model[1])) * half.y,
                       glm::length(Vec3(draw.model[2])) * half.z));
  const float far = glm::distance(centre, eye);
  if (far > reach + kNearFade) return far;  // the usual case: nowhere near
  const Vec3 local(glm::inverse(draw.model) * Vec4(eye, 1.0f));
  const Vec3 nearest = glm::clamp(local, -half, half);
  return glm::distance(Vec3(draw.model * Vec4(nearest, 1.0f)), eye);
}

// 1 for a mesh clear of the eye, down to 0 where the eye reaches it.
float nearFade(const MeshDraw& draw, Vec3 eye) {
  return glm::clamp((distanceToEye(draw, eye) - kNearGone) / (kNearFade - kNearGone), 0.0f, 1.0f);
}

// Whether the mesh's box, grown by `radius` world units on every side, crosses the
// sight line from `from` to `to`: the small parts of a thing on the line go with it.
bool crossesSightLine(const MeshDraw& draw, Vec3 from, Vec3 to, float radius) {
  const Vec3 scale(glm::length(Vec3(draw.model[0])), glm::length(Vec3(draw.model[1])),
                   glm::length(Vec3(draw.model[2])));
  if (glm::min(scale.x, glm::min(scale.y, scale.z)) < 1e-6f) return false;  // squashed flat: nothing to see
  const Vec3 half = halfExtent(draw.mesh) + radius / scale;
  const Vec3 centre(draw.model[3]);
  const float reach = glm::length(scale * half);
  const Vec3 line = to - from;
  const float along = glm::clamp(glm::dot(centre - from, line) / glm::dot(line, line), 0.0f, 1.0f);
  if (glm::distance(from + along * line, centre) > reach) return false;  // the usual case: well off the line
  const Mat4 toLocal = glm::inverse(draw.model);
  const Vec3 start(toLocal * Vec4(from, 1.0f)), step = Vec3(toLocal * Vec4(to, 1.0f)) - start;
  float enter = 0.0f, leave = 1.0f;  // the part of the line inside the box, slab by slab
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(step[axis]) < 1e-6f) {
      if (std::abs(start[axis]) > half[axis]) return false;
      continue;
    }
    float low = (-half[axis] - start[axis]) / step[axis], high = (half[axis] - start[axis]) / step[axis];
    if (low > high) std::swap(low, high);
    enter = std::max(enter, low);
    leave = std::min(leave, high);
    if (enter > leave) return false;
  }
  return true;
}

template <class T>
const T* enabledComponent(const GameObject& object) {
  const T* c = object.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// The turn of a model matrix without its scale.
Mat4 rotationOf(const Mat4& model) {
  Mat4 r(1.0f);
  for (int c = 0; c < 3; ++c) {
    const float length = glm::length(Vec3(model[c]));
    r[c] = length > 0.0f ? Vec4(Vec3(model[c]) / length, 0.0f) : Vec4(0.0f);
  }
  return r;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void DrawList::gather(const World& world, int width, int height) {
  opaque_.clear();
  translucent_.clear();
  labels_.clear();
  trails_.clear();
  bursts_.clear();
  mainCamera_ = otherCamera_ = nullptr;
  player_ = nullptr;
  ui_.gather(world, Vec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))));
  for (const GameObject* root : world.roots())
    if (!root->isTemplate()) visit(*root);
  chooseView(width, height);
  fadeNearEye();
  placeLabels(width, height);

  const Vec3 eye = view_.eye, forward = view_.forward();
  for (std::size_t i = 0; i < translucent_.size(); ++i) {
    MeshDraw& draw = translucent_[i];
    draw.depth = glm::dot(Vec3(draw.model[3]) - eye, forward);
    if (std::isnan(draw.depth)) draw.depth = 0.0f;  // keeps the order strict
    draw.order = static_cast<int>(i);
  }
  // Far to near; equal depths in hierarchy order. In place: nothing is allocated.
  std::sort(translucent_.begin(), translucent_.end(), [](const MeshDraw& a, const MeshDraw& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
}

// Each object's world matrix is the one it keeps until it or an ancestor moves.
void DrawList::visit(const GameObject& object) {
  if (!object.activeSelf()) return;
  const Mat4 model = object.localToWorld();
  if (const auto* mesh = enabledComponent<MeshRenderer>(object)) {
    const MeshDraw draw{mesh->mesh, model, mesh->material.color, true};
    (mesh->material.color.a < kOpaque ? translucent_ : opaque_).push_back(draw);
  }
  if (const auto* sprite = enabledComponent<SpriteRenderer>(object))
    translucent_.push_back(
        {Mesh::Quad, model * glm::scale(Mat4(1.0f), Vec3(sprite->size, 1.0f)), sprite->color, false});
  if (const auto* text = enabledComponent<WorldText>(object)) labels_.push_back({text, model});
  if (const auto* trail = enabledComponent<Trail>(object)) trails_.push_back({object.id(), Vec3(model[3]), trail});
  if (const auto* effect = enabledComponent<ParticleEffect>(object); effect && effect->isPlaying()) {
    const float duration = std::max(effect->duration, 0.01f);
    const float progress =
        effect->loop ? std::fmod(effect->elapsed(), duration) / duration : std::min(effect->elapsed() / duration, 1.0f);
    bursts_.push_back({Vec3(model[3]), progress, glm::length(Vec3(model[1])), object.id().index});
  }
  if (auto* camera = object.getComponent<Camera>(); camera && camera->enabled()) {
    if (object.compareTag(Camera::kMainTag)) {
      if (!mainCamera_) mainCamera_ = camera;
    } else {
      otherCamera_ = camera;
    }
  }
  if (!player_ && object.compareTag(kPlayerTag)) player_ = &object;
  for (const GameObject* child : object.children()) visit(*child);
}

// The eye never looks out from inside a mesh: what comes near it fades into
// glass, and what reaches the near plane is not drawn at all.
void DrawList::fadeNearEye() {
  const Vec3 eye = view_.eye;
  const std::optional<Vec3> sightEnd = sightLineEnd();
  const auto fadeOf = [&](const MeshDraw& draw) {
    const float near = nearFade(draw, eye);
    const bool hides = near > 0.0f && sightEnd && crossesSightLine(draw, eye, *sightEnd, kSightRadius);
    return hides ? std::min(near, kHidingAlpha) : near;
  };
  std::erase_if(translucent_, [&](MeshDraw& draw) {
    if (!draw.lit) return false;  // sprites face the viewer and are flat
    draw.color.a *= fadeOf(draw);
    return draw.color.a <= 0.0f;
  });
  std::erase_if(opaque_, [&](const MeshDraw& draw) {
    const float fade = fadeOf(draw);
    if (fade >= 1.0f) return false;
    if (fade > 0.0f) translucent_.push_back({draw.mesh, draw.model, Vec4(Vec3(draw.color), draw.color.a * fade), true});
    return true;
  });
}

void DrawList::placeLabels(int width, int height) {
  const Mat4 toClip = view_.projection * view_.view;
  const Vec2 frame(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
  for (LabelDraw& label : labels_) placeLabel(label, toClip, frame);
  keepLabelsOffUi(frame);
  keepLabelsApart();
}

// Its depth, its fade by distance and by size on screen, its pose and the box it covers.
void DrawList::placeLabel(LabelDraw& label, const Mat4& toClip, Vec2 frame) {
  const WorldText& text = *label.text;
  const Vec3 at(label.model[3]);
  label.depth = glm::dot(at - view_.eye, view_.forward());
  const bool seen = text.color.a > 0.0f || text.outline.a > 0.0f;
  if (label.depth <= kLabelNearGone || text.text.empty() || !seen) {
    label.fade = 0.0f;
    return;
  }
  const float size = text.size * glm::length(Vec3(label.model[1]));
  const float share = size * pixelsPerUnit(view_, label.depth, static_cast<int>(frame.y)) / frame.x;
  const float far = glm::clamp((kLabelReach - label.depth) / (kLabelReach - kLabelFadeFrom), 0.0f, 1.0f);
  const float near = glm::clamp((label.depth - kLabelNearGone) / (kLabelNearFrom - kLabelNearGone), 0.0f, 1.0f);
  const float small = glm::clamp((share - kLabelTiny) / (kLabelReadable - kLabelTiny), 0.0f, 1.0f);
  const float passed = glm::clamp(1.0f - behindThePlayer(at) / kLabelPassedGone, 0.0f, 1.0f);
  label.fade = std::min({far, near, small, passed});
  const Mat4 rotation = text.facesCamera ? glm::mat4_cast(view_.rotation) : rotationOf(label.model);
  label.place = glm::translate(Mat4(1.0f), at) * rotation * glm::scale(Mat4(1.0f), Vec3(size));

  const TextStyle style{1.0f, text.horizontalAlign, VerticalAlign::Middle};
  const Rect glyphs = glyphBounds(font_, text.text, style, glyphs_);
  const Vec2 low = glyphs.min - kLabelOutline, high = glyphs.max + kLabelOutline;
  Rect box{Vec2(frame), Vec2(0.0f)};
  for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    const Vec4 clip = toClip * label.place * Vec4(corner, 0.0f, 1.0f);
    if (clip.w <= 0.0f) {  // reaches behind the eye
      label.fade = 0.0f;
      return;
    }
    const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * 0.5f * frame;
    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  }
  label.screen = box;
}

// The line from the eye to the player's chest ends short of the rig itself: a mesh
// on it (a gate flying to the gun table that the camera overtakes, which would
// otherwise fill the screen) hides the player. None without a player to hide.
std::optional<Vec3> DrawList::sightLineEnd() const {
  if (!player_ || otherCamera_) return std::nullopt;  // a view switched on frames its own scene
  const Vec3 chest = player_->position() + Vec3(0.0f, kPlayerChest, 0.0f);
  const Vec3 line = chest - view_.eye;
  const float length = glm::length(line);
  if (length <= kPlayerClearance) return std::nullopt;
  return chest - line * (kPlayerClearance / length);
}

// How far the player has run past this point, along the ground the view looks
// down; 0 while it is still ahead or there is no player. A passed gate's or box's
// label would otherwise sweep under the rig at the bottom of the screen, larger
// than anything the player is aiming at.
float DrawList::behindThePlayer(Vec3 at) const {
  if (!player_) return 0.0f;
  const Vec3 forward = view_.forward();
  const Vec3 along(forward.x, 0.0f, forward.z);
  if (glm::dot(along, along) < 1e-6f) return 0.0f;  // looking straight down: no ahead or behind
  return std::max(glm::dot(player_->position() - at, glm::normalize(along)), 0.0f);
}

// Nearest first, those that give way last: a label whose box meets one already
// shown is left out.
void DrawList::keepLabelsApart() {
  labelOrder_.clear();
  for (std::size_t i = 0; i < labels_.size(); ++i)
    if (labels_[i].fade > 0.0f) labelOrder_.push_back(i);
  std::sort(labelOrder_.begin(), labelOrder_.end(), [&](std::size_t a, std::size_t b) {
    const LabelDraw &x = labels_[a], &y = labels_[b];
    if (x.text->givesWay != y.text->givesWay) return y.text->givesWay;
    return x.depth != y.depth ? x.depth < y.depth : a < b;
  });
  labelsKept_.clear();
  for (const std::size_t i : labelOrder_) {
    LabelDraw& label = labels_[i];
    const bool covers = std::any_of(labelsKept_.begin(), labelsKept_.end(),
                                    [&](const Rect& kept) { return overlap(kept, label.screen); });
    if (covers)
      label.fade = 0.0f;
    else
      labelsKept_.push_back(label.screen);
  }
}

// Before the labels share out the screen: one the UI hides claims no room.
void DrawList::keepLabelsOffUi(Vec2 frame) {
  for (LabelDraw& label : labels_)
    if (label.fade > 0.0f && !label.text->partOfUi) label.fade *= uiClearance(label.screen, frame);
}

// 1 for a label clear of every drawn widget, falling to 0 as it comes within
// kUiClearance of one; widgets with nothing to show (a bare panel) do not count.
float DrawList::uiClearance(const Rect& label, Vec2 frame) const {
  const float margin = kUiClearance * frame.y;
  float clear = 1.0f;
  for (const UiDraw& widget : ui_.widgets()) {
    const bool shows = (widget.image && widget.imageColor.a > 0.0f) || (widget.text && widget.textColor.a > 0.0f);
    if (!shows) continue;
    const Vec2 scale = frame / widget.area;
    const Rect drawn{widget.rect.min * scale, widget.rect.max * scale};
    const Vec2 gap = glm::max(drawn.min - label.max, label.min - drawn.max);
    clear = std::min(clear, glm::clamp(std::max(gap.x, gap.y) / margin, 0.0f, 1.0f));
    if (clear <= 0.0f) break;
  }
  return clear;
}

void DrawList::chooseView(int width, int height) {
  if (Camera* camera = otherCamera_ ? otherCamera_ : mainCamera_) {
    view_ = viewFrom(*camera, width, height);
    return;
  }
  view_ = chaseView(player_ ? player_->position() : Vec3(0.0f), width, height);
}

}  // namespace engine
