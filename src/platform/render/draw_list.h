#pragma once
// What one frame draws of the 3D world, gathered from the scene objects.
//
// Rules
//  - Only objects active in the hierarchy and enabled components are drawn;
//    templates (prefabs) never are.
//  - Opaque meshes draw first, in hierarchy order; translucent meshes (alpha
//    below 1) and sprites follow, farthest first, so glass blends over what is
//    behind it; world labels come last.
//  - The view is the last active, enabled camera that is not the main camera
//    (a view switched on for a moment: the gun table, the tower), else the main
//    camera, else a chase view behind the object tagged "Player".
//  - World labels keep the size they have in the world, and fade out with their
//    distance along the view, as they grow small on screen, as they pass
//    over the eye, and once the player has run past them (LabelDraw::fade).
//  - World labels never cover each other on screen: of two that would, the one
//    farther along the view is left out (fade 0); a label that gives way
//    (WorldText::givesWay, a passing hit number) yields to every other.
//  - World labels never cover the screen's UI (ui(), gathered first): one
//    coming within kUiClearance of a drawn widget (the HUD's level label, a
//    counter, a panel) fades out, and one touching it is left out, so a far
//    target's number never sits on the HUD's top row. A label that is part
//    of the UI itself (WorldText::partOfUi, the menu's titles) is not.
//  - A mesh nearer the eye than one world unit fades out, and one the
//    eye is about to reach (the near plane) is left out: the camera never
//    looks out from inside an object.
//  - Seen from the main camera or the chase view, a mesh between the eye and
//    the player is drawn as faint glass: nothing the camera overtakes hides
//    the rig or fills the screen.
//  - The lists keep their storage from frame to frame: a steady scene gathers
//    without allocating.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/font_atlas.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail.h"
#include "platform/render/view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/world_text.h"

namespace engine {

struct MeshDraw {
  Mesh mesh;
  Mat4 model;
  Vec4 color;
  bool lit;            // shaded by the light; sprites are not
  float depth = 0.0f;  // distance along the view, for translucent ordering
  int order = 0;       // hierarchy order among the translucent draws: equal depths keep it
};

struct LabelDraw {
  const WorldText* text;
  Mat4 model;
  float fade = 1.0f;   // how much of it shows; 0: left out
  float depth = 0.0f;  // distance along the view
  Mat4 place{1.0f};    // from the text's layout (a line height of 1) to the world: turned, sized
  Rect screen{};       // what its glyphs and their outline cover, in pixels of the frame
};

struct TrailDraw {
  ObjectId id;
  Vec3 position;
  const Trail* trail;
};

struct BurstDraw {
  Vec3 position;
  float progress;      // 0..1 through the play
  float scale;         // the object's size
  std::uint32_t seed;  // the same object bursts the same way
};

class DrawList {
 public:
  static constexpr const char* kPlayerTag = "Player";
  static constexpr float kLabelFadeFrom = 35.0f;   // world labels farther than this fade out,
  static constexpr float kLabelReach = 70.0f;      // and are gone from here
  static constexpr float kLabelNearFrom = 5.0f;    // nearer than this (passing over the eye) they fade,
  static constexpr float kLabelNearGone = 2.5f;    // and are gone from here
  static constexpr float kLabelReadable = 0.028f;  // a line shorter than this share of the frame's width fades,
  static constexpr float kLabelTiny = 0.02f;       // and one this short is gone
  static constexpr float kHidingAlpha = 0.25f;     // how much shows of a mesh in front of the player
  static constexpr float kPlayerChest = 1.0f;      // the sight line ends this high on the player,
  static constexpr float kPlayerClearance = 2.0f;  // and stops this short of it, clear of the rig's own meshes;
  static constexpr float kSightRadius = 0.6f;      // a mesh this near the line counts as on it
  static constexpr float kLabelPassedGone = 2.0f;  // a label the player has run past is gone this far behind it
  static constexpr float kLabelOutline = 0.06f;    // the outline's reach, of a label's line height
  static constexpr float kUiClearance = 0.02f;     // of the frame's height: a label nearer a widget fades

  explicit DrawList(const FontAtlas& font) : font_(font) {}

  void gather(const World& world, int width, int height);  // this frame's view and lists

  const View& view() const { return view_; }
  const UiDrawList& ui() const { return ui_; }  // this frame's screen-space UI, drawn over the world
  const std::vector<MeshDraw>& opaque() const { return opaque_; }
  const std::vector<MeshDraw>& translucent() const { return translucent_; }  // farthest first
  const std::vector<LabelDraw>& labels() const { return labels_; }
  const std::vector<TrailDraw>& trails() const { return trails_; }
  const std::vector<BurstDraw>& bursts() const { return bursts_; }

 private:
  void visit(const GameObject& object);
  void chooseView(int width, int height);
  void fadeNearEye();
  void placeLabels(int width, int height);
  void placeLabel(LabelDraw& label, const Mat4& toClip, Vec2 frame);
  float behindThePlayer(Vec3 at) const;
  std::optional<Vec3> sightLineEnd() const;  // of the line a mesh must not cross to the player
  void keepLabelsApart();
  void keepLabelsOffUi(Vec2 frame);
  float uiClearance(const Rect& label, Vec2 frame) const;

  const FontAtlas& font_;
  std::vector<GlyphQuad> glyphs_;        // one label's layout
  std::vector<std::size_t> labelOrder_;  // the shown labels, first claim on the screen first
  std::vector<Rect> labelsKept_;
  View view_;
  UiDrawList ui_;
  std::vector<MeshDraw> opaque_, translucent_;
  std::vector<LabelDraw> labels_;
  std::vector<TrailDraw> trails_;
  std::vector<BurstDraw> bursts_;
  Camera* mainCamera_ = nullptr;
  Camera* otherCamera_ = nullptr;
  const GameObject* player_ = nullptr;
};

}  // namespace engine
