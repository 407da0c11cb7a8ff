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
//  - World labels fade with their distance along the view (LabelDraw::fade).
//  - A mesh nearer the eye than one world unit fades out, and one the
//    eye is about to reach (the near plane) is left out: the camera never
//    looks out from inside an object.
//  - The lists keep their storage from frame to frame: a steady scene gathers
//    without allocating.

#include <cstdint>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail.h"
#include "platform/render/view.h"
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
  float fade = 1.0f;  // 1 up to kLabelFadeFrom along the view, 0 at kLabelReach and beyond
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
  static constexpr float kLabelFadeFrom = 35.0f;  // world labels farther than this fade out,
  static constexpr float kLabelReach = 70.0f;     // and are gone from here: far labels never crowd together

  void gather(const World& world, int width, int height);  // this frame's view and lists

  const View& view() const { return view_; }
  const std::vector<MeshDraw>& opaque() const { return opaque_; }
  const std::vector<MeshDraw>& translucent() const { return translucent_; }  // farthest first
  const std::vector<LabelDraw>& labels() const { return labels_; }
  const std::vector<TrailDraw>& trails() const { return trails_; }
  const std::vector<BurstDraw>& bursts() const { return bursts_; }

 private:
  void visit(const GameObject& object, const Mat4& parent);
  void chooseView(int width, int height);
  void fadeNearEye();
  void fadeFarLabels();

  View view_;
  std::vector<MeshDraw> opaque_, translucent_;
  std::vector<LabelDraw> labels_;
  std::vector<TrailDraw> trails_;
  std::vector<BurstDraw> bursts_;
  Camera* mainCamera_ = nullptr;
  Camera* otherCamera_ = nullptr;
  const GameObject* player_ = nullptr;
};

}  // namespace engine
